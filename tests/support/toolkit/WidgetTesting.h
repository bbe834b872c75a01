// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Driving the toolkit's widgets as a user does, and reading them back as bytes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/TDriveComboBox.h"
#include "toolkit/TStrings.h"

namespace testing_support {

/// Shows `window` and waits until it is the active window, as it is when a user works in it;
/// shortcuts only reach the active window.
::testing::AssertionResult showActive(QWidget& window);

/// Clicks the centre of a list's row with the left mouse button, scrolled into view first.
void clickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = {});

/// Double-clicks the centre of a list's row, scrolled into view first.
void doubleClickRow(QListWidget& list, int row);

/// Drops the list of `box` down, runs `whileOpen` while it is down, and clicks the entry at
/// `row` in it, as a user picks with the mouse.
::testing::AssertionResult pickFromPopup(QComboBox& box, int row,
                                         const std::function<void()>& whileOpen = {});

/// Every entry's bytes, in list order.
std::vector<std::string> entriesOf(const toolkit::TStrings& items);

/// The last row that holds `entry`, or -1. In a folder list a sub-folder comes after the
/// folders of the path, which may bear the same name.
int lastRowOf(const toolkit::TStrings& items, const std::string& entry);

/// The mount point of each entry of a drive selector, in list order.
std::vector<std::string> drivesListed(const toolkit::TDriveComboBox& drives);

}  // namespace testing_support
