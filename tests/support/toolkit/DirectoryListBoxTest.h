// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Drives.h"
#include "support/Folders.h"
#include "support/TemporaryFolder.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/TDirectoryListBox.h"

// The folder list's fixture, shared by its cases that hold on any system and those of one
// system alone.

namespace testing_support {

/// `first` followed by `second`.
inline std::vector<std::string> concatenated(std::vector<std::string> first,
                                             const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The list, the current directory and the highlight all on `folder`, and the list's drive the
/// one that holds it.
inline void expectShowing(const toolkit::TDirectoryListBox& list, const std::string& folder) {
    EXPECT_EQ(list.Directory(), folder);
    EXPECT_EQ(currentDirectory(), folder);
    EXPECT_EQ(list.Drive(), driveOf(folder));
    const std::vector<std::string> path = pathEntries(folder);
    ASSERT_EQ(list.ItemIndex(), static_cast<int>(path.size()) - 1);
    EXPECT_EQ(list.Items()->Strings(list.ItemIndex()), path.back());
}

}  // namespace testing_support

/// A folder list on a fresh folder that is the current directory, counting its change
/// notifications.
class DirectoryListBoxTest : public ::testing::Test {
  protected:
    using Names = std::vector<std::string>;

    void Start() {
        list = std::make_unique<toolkit::TDirectoryListBox>(nullptr);
        list->OnChange = [this](toolkit::TObject* sender) {
            EXPECT_EQ(sender, list.get());
            ++changes;
            // Whoever is told finds the list settled on the folder it announces.
            EXPECT_EQ(testing_support::currentDirectory(), list->Directory());
        };
        list->resize(200, 400);
        ASSERT_TRUE(testing_support::showActive(*list));
    }

    int Row(const std::string& name) const {
        return testing_support::lastRowOf(*list->Items(), name);
    }

    void DoubleClick(int row) { testing_support::doubleClickRow(*list, row); }

    void ExpectOn(const std::string& folder) { testing_support::expectShowing(*list, folder); }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<toolkit::TDirectoryListBox> list;
    int changes = 0;
};
