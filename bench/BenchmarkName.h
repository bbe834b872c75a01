// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

/// The benchmark program's own name, without its folder or ending: what its messages and its
/// usage start with.
std::string benchmarkName();
