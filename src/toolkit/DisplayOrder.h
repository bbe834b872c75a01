// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/NameList.h"

namespace toolkit {

/// Puts `positions`, positions in `names`, in the order the names are shown in: ascending as Qt
/// compares their display texts (DisplayText) without regard to letter case, by
/// QString::compare with Qt::CaseInsensitive; names that show alike stand in the order of their
/// bytes, so that the order never depends on how they were found.
void SortForDisplay(const NameList& names, std::vector<std::uint32_t>& positions);

}  // namespace toolkit
