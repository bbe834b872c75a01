// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/TFileListBox.h"

// The file list's fixtures, shared by its cases that hold on any system and those of one
// system alone.

/// A list on a fresh folder that is the current directory, its window created and the
/// program's mask set.
class FileListBoxTest : public ::testing::Test {
  protected:
    using Names = std::vector<std::string>;

    void SetUp() override {
        list.CreateWnd();
        list.SetMask("*.mpg;*.mpeg");
    }

    Names Listed() const { return testing_support::entriesOf(*list.Items()); }

    testing_support::TemporaryFolder folder;
    toolkit::TFileListBox list{nullptr};
};

struct FailedChange {
    const char* name;
    const char* path;
    const char* message;
};

inline void PrintTo(const FailedChange& c, std::ostream* out) {
    *out << c.name;
}

/// A change of folder that fails, by the folder tried and the message it gives; the cases of one
/// system alone are instantiated beside its other cases.
class FileListBoxFailureTest : public FileListBoxTest,
                               public ::testing::WithParamInterface<FailedChange> {};
