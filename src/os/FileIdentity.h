// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace os {

/// True when both names lead to one and the same existing file, through links and hard links.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace os
