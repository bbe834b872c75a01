// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/toolkit/WidgetTesting.h"

#include <QAbstractItemView>
#include <QTest>

#include "toolkit/ByteText.h"

namespace testing_support {

namespace {

// Scrolling comes first because the rectangle of a row depends on the scroll position; taken
// earlier, it could lie outside the viewport. The row must exist.
QPoint centreOfRow(QListWidget& list, int row) {
    list.scrollToItem(list.item(row));
    return list.visualItemRect(list.item(row)).center();
}

}  // namespace

::testing::AssertionResult showActive(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return ::testing::AssertionFailure() << "the window did not appear";
    }
    // A window shown becomes active by itself where a window manager gives it the focus, as a
    // user's click would; without one, under Wine, it may not (the first window of a Wine 10
    // process never does). Asked for once it is on the screen, it does everywhere.
    window.activateWindow();
    // Activation arrives as an event some time after the request, so it has to be waited for.
    if (!QTest::qWaitForWindowActive(&window)) {
        return ::testing::AssertionFailure() << "the window did not become active";
    }
    return ::testing::AssertionSuccess();
}

void clickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, centreOfRow(list, row));
}

void doubleClickRow(QListWidget& list, int row) {
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centreOfRow(list, row));
}

::testing::AssertionResult pickFromPopup(QComboBox& box, int row,
                                         const std::function<void()>& whileOpen) {
    box.showPopup();
    QAbstractItemView* view = box.view();
    if (!QTest::qWaitFor([&] { return view->isVisible(); })) {
        return ::testing::AssertionFailure() << "the list did not drop down";
    }
    if (whileOpen) {
        whileOpen();
    }
    // Checked after whileOpen, which may have changed the entries. The popup is closed before
    // failing so that it does not stay open over what the test does next.
    if (row < 0 || row >= view->model()->rowCount()) {
        box.hidePopup();
        return ::testing::AssertionFailure() << "no entry " << row << " to pick";
    }
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    // The popup closing is the sign that the click was taken as a pick.
    if (!QTest::qWaitFor([&] { return !view->isVisible(); })) {
        return ::testing::AssertionFailure() << "the list stayed down after the pick";
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> entriesOf(const toolkit::TStrings& items) {
    std::vector<std::string> entries;
    for (int i = 0; i < items.Count(); ++i) {
        entries.push_back(items.Strings(i));
    }
    return entries;
}

// Searches from the end, so the first match is the last row: in "a", "b", "a" the entry "a" gives
// 2. An empty list starts at row -1 and falls straight through to the -1 result.
int lastRowOf(const toolkit::TStrings& items, const std::string& entry) {
    for (int row = items.Count() - 1; row >= 0; --row) {
        if (items.Strings(row) == entry) {
            return row;
        }
    }
    return -1;
}

std::vector<std::string> drivesListed(const toolkit::TDriveComboBox& drives) {
    std::vector<std::string> mountPoints;
    for (int i = 0; i < drives.count(); ++i) {
        // Read from the item's data, not from its visible text.
        mountPoints.push_back(toolkit::ToStdString(drives.itemData(i).toByteArray()));
    }
    return mountPoints;
}

}  // namespace testing_support
