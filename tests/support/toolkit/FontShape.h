// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QFont>

namespace testing_support {

/// Where the system has no font of the name asked for, its fallback may be a serif (under Wine it
/// was): a serif capital I stands on a foot wider than its stem, a sans-serif one is a plain bar.
/// Passes when `font` draws its capital I as a bar, and gives the stem's width in `stem`.
::testing::AssertionResult drawsASansSerif(const QFont& font, int& stem);

}  // namespace testing_support
