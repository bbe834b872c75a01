#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "toolkit/TStrings.h"

namespace toolkit_testing {

/// Shows `window` and waits until it is the active window, as it is when a user works in it;
/// shortcuts only reach the active window.
inline ::testing::AssertionResult ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return ::testing::AssertionFailure() << "the window did not become active";
    }
    return ::testing::AssertionSuccess();
}

/// Clicks the centre of a list's row with the left mouse button.
inline void ClickRow(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = {}) {
    const QRect rect = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, rect.center());
}

/// Every entry's bytes, in list order.
inline std::vector<std::string> Entries(const toolkit::TStrings& items) {
    std::vector<std::string> entries;
    for (int i = 0; i < items.Count(); ++i) {
        entries.push_back(items.Strings(i));
    }
    return entries;
}

}  // namespace toolkit_testing
