// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How much of a control's caption its geometry hides, as its style draws it: the pixels of the
// text beyond the room the style gives it, 0 where all of it shows.

class QComboBox;
class QLabel;
class QPushButton;

namespace testing_support {

int hiddenWidth(const QPushButton& button);
/// A label's text on one line, as a label of one line's height shows it.
int hiddenWidth(const QLabel& label);
/// The entry at `row`, shown as the current one.
int hiddenWidth(const QComboBox& box, int row);

}  // namespace testing_support
