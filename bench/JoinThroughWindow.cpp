// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JoinThroughWindow.h"

#include <QTest>
#include <chrono>
#include <filesystem>

#include "PromptWatch.h"
#include "QuitBenchmark.h"
#include "app/Mpeg.h"

double timeJoinThroughWindow(const std::vector<std::string>& entries, std::uintmax_t inputBytes,
                             bool keepOutput) {
    Form1->ListBox1->Items()->Clear();
    for (const std::string& entry : entries) {
        Form1->ListBox1->Items()->Add(entry);
    }
    if (Form1->Edit1->text().isEmpty()) {
        QTest::keyClicks(Form1->Edit1, QStringLiteral("joined"));
    }
    if (!Form1->Button2->isEnabled()) {
        // With an empty join list only the add button enables Join, adding nothing.
        QTest::mouseClick(Form1->Button3, Qt::LeftButton);
    }
    // After the last prompt closes, the window manager gives the focus back a moment later; on a
    // machine whose every CPU is busy, it may give it to no window at all, and is then asked to.
    // The accelerator reaches only the active window.
    if (!QTest::qWaitForWindowActive(Form1)) {
        Form1->activateWindow();
    }
    if (!QTest::qWaitForWindowActive(Form1)) {
        quitBenchmark("the window did not become active again");
    }
    PromptWatch prompt;
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(Form1, Qt::Key_J, Qt::AltModifier);
    if (prompt.text != QStringLiteral("Files Merged as joined.mpg. View Result?") ||
        std::filesystem::file_size(joinOutput) != entries.size() * inputBytes) {
        quitBenchmark("the join did not complete: \"" + prompt.text.toStdString() + "\"");
    }
    if (!keepOutput) {
        std::filesystem::remove(joinOutput);
    }
    return std::chrono::duration<double>(prompt.shownAt - start).count();
}
