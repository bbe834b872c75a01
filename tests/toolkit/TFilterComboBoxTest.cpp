// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <utility>

#include "support/TemporaryFolder.h"
#include "support/toolkit/MessageBoxes.h"
#include "support/toolkit/WidgetTesting.h"
#include "toolkit/TFileListBox.h"
#include "toolkit/TFilterComboBox.h"

using testing_support::TemporaryFolder;
using toolkit::TFileListBox;
using toolkit::TFilterComboBox;

namespace {

using Entry = std::pair<std::string, std::string>;  // description, mask
using EntryList = std::vector<Entry>;

// Mask() answers for the selected entry only, so each index is selected in turn before its mask is
// read. The last entry is left selected afterwards; with no entries the loop is skipped and the
// selection stays as it was.
EntryList EntriesOf(TFilterComboBox& filter) {
    EntryList entries;
    for (int i = 0; i < filter.count(); ++i) {
        filter.setCurrentIndex(i);
        entries.emplace_back(filter.itemText(i).toStdString(), filter.Mask());
    }
    return entries;
}

TEST(FilterComboBox, StartsWithAllFilesSelectedAndPickOnly) {
    TFilterComboBox filter(nullptr);
    EXPECT_EQ(filter.Filter(), "All files (*.*)|*.*");
    EXPECT_FALSE(filter.isEditable());
    ASSERT_EQ(filter.count(), 1);
    EXPECT_EQ(filter.currentText(), QStringLiteral("All files (*.*)"));
    EXPECT_EQ(filter.Mask(), "*.*");
    EXPECT_EQ(filter.FileList(), nullptr);
}

struct FilterCase {
    std::string filter;
    EntryList entries;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its filter string
// instead of by the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << '"' << c.filter << '"';
}

class FilterParsingTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterParsingTest, ListsEachDescriptionWithTheMaskAfterIt) {
    TFilterComboBox filter(nullptr);
    int changes = 0;
    // Set after construction, so only the SetFilter below is counted. One call gives one
    // notification, even when it leaves no entries.
    filter.OnChange = [&](toolkit::TObject*) { ++changes; };
    filter.SetFilter(GetParam().filter);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(filter.Filter(), GetParam().filter);
    // Checked before EntriesOf, which moves the selection.
    EXPECT_EQ(filter.currentIndex(), GetParam().entries.empty() ? -1 : 0);
    EXPECT_EQ(EntriesOf(filter), GetParam().entries);
    // Without a single complete pair, as for "No mask", the mask falls back to "*.*".
    if (GetParam().entries.empty()) {
        EXPECT_EQ(filter.Mask(), "*.*");
    }
}

// Pieces between bars alternate between description and mask. "Left over" has no bar after it, so
// it is dropped; "Empty||" is a complete pair with an empty mask, and a leading bar gives an empty
// description.
INSTANTIATE_TEST_SUITE_P(
    Filters, FilterParsingTest,
    ::testing::Values(FilterCase{"Mpeg files|*.mpg;*.mpeg", {{"Mpeg files", "*.mpg;*.mpeg"}}},
                      FilterCase{"Mpeg|*.mpg|Video|*.mpg;*.avi|Any|*",
                                 {{"Mpeg", "*.mpg"}, {"Video", "*.mpg;*.avi"}, {"Any", "*"}}},
                      FilterCase{"Mpeg|*.mpg|Left over", {{"Mpeg", "*.mpg"}}},
                      FilterCase{"No mask", {}}, FilterCase{"", {}},
                      FilterCase{"Empty||Mpeg|*.mpg", {{"Empty", ""}, {"Mpeg", "*.mpg"}}},
                      FilterCase{"|*.mpg", {{"", "*.mpg"}}}));

// The comparison with the current filter ignores case, so the first spelling is kept and OnChange
// stays silent. Dropping ";*.mpeg" is a real difference and notifies once.
TEST(FilterComboBox, AFilterThatDiffersOnlyInLetterCaseChangesNothing) {
    TFilterComboBox filter(nullptr);
    filter.SetFilter("Mpeg files|*.mpg;*.mpeg");
    int changes = 0;
    filter.OnChange = [&](toolkit::TObject*) { ++changes; };
    filter.SetFilter("MPEG FILES|*.MPG;*.MPEG");
    filter.SetFilter("Mpeg files|*.mpg;*.mpeg");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(filter.Filter(), "Mpeg files|*.mpg;*.mpeg");
    EXPECT_EQ(filter.Mask(), "*.mpg;*.mpeg");
    filter.SetFilter("Mpeg files|*.mpg");
    EXPECT_EQ(changes, 1);
}

// Reading the mask also moves the selection: from -1, Mask() selects the last of the three
// entries, index 2, and returns its "*.c".
TEST(FilterComboBox, WithNoEntrySelectedTheMaskIsTheLastEntrys) {
    TFilterComboBox filter(nullptr);
    filter.SetFilter("A|*.a|B|*.b|C|*.c");
    filter.setCurrentIndex(-1);
    EXPECT_EQ(filter.Mask(), "*.c");
    EXPECT_EQ(filter.currentIndex(), 2);
}

/// A filter selector linked to a file list on a fresh folder, both shown.
class LinkedFilterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.writeFile("a.mpg", "");
        folder.writeFile("b.avi", "");
        list.CreateWnd();
        // Records the list's mask, not the filter's, so masksSeen shows whether the list was
        // already updated when OnChange ran.
        filter.OnChange = [this](toolkit::TObject* sender) {
            EXPECT_EQ(sender, &filter);
            masksSeen.push_back(list.Mask());
        };
        filter.resize(145, 24);
        ASSERT_TRUE(testing_support::showActive(filter));
    }

    std::vector<std::string> Listed() const { return testing_support::entriesOf(*list.Items()); }

    // Members are destroyed in reverse order, so the filter goes before the list it points to, and
    // the list before its folder.
    TemporaryFolder folder;
    TFileListBox list{nullptr};
    TFilterComboBox filter{nullptr};
    std::vector<std::string> masksSeen;
};

TEST_F(LinkedFilterTest, LinkingAppliesNoMask) {
    filter.SetFilter("Mpeg|*.mpg");
    ASSERT_EQ(masksSeen, std::vector<std::string>{"*.*"});  // nothing linked yet
    filter.SetFileList(&list);
    EXPECT_EQ(filter.FileList(), &list);
    EXPECT_EQ(list.Mask(), "*.*");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a.mpg", "b.avi"}));
}

TEST_F(LinkedFilterTest, ARebuildSetsTheListsMaskBeforeOnChange) {
    filter.SetFileList(&list);
    filter.SetFilter("Mpeg|*.mpg|Video|*.avi");
    EXPECT_EQ(masksSeen, std::vector<std::string>{"*.mpg"});
    EXPECT_EQ(Listed(), std::vector<std::string>{"a.mpg"});
}

TEST_F(LinkedFilterTest, PickingAnotherEntrySetsTheListsMaskBeforeOnChange) {
    filter.SetFilter("Mpeg|*.mpg|Video|*.avi");
    filter.SetFileList(&list);
    // Forgets the notification from SetFilter, which ran while no list was linked.
    masksSeen.clear();
    QTest::keyClick(&filter, Qt::Key_Down);
    EXPECT_EQ(masksSeen, std::vector<std::string>{"*.avi"});
    EXPECT_EQ(Listed(), std::vector<std::string>{"b.avi"});
}

TEST_F(LinkedFilterTest, PickingTheSelectedEntryAgainNotifiesButReadsNothing) {
    filter.SetFileList(&list);
    filter.SetFilter("Mpeg files|*.mpg;*.mpeg");
    masksSeen.clear();
    // Matches the current mask but is written after the list was read, so it would appear in
    // Listed() if a pick read the folder again.
    folder.writeFile("later.mpg", "");
    for (int pick = 1; pick <= 2; ++pick) {
        ASSERT_TRUE(testing_support::pickFromPopup(filter, 0));
        EXPECT_EQ(masksSeen.size(), static_cast<std::size_t>(pick));
    }
    EXPECT_EQ(masksSeen, (std::vector<std::string>{"*.mpg;*.mpeg", "*.mpg;*.mpeg"}));
    EXPECT_EQ(Listed(), std::vector<std::string>{"a.mpg"});
}

TEST_F(LinkedFilterTest, AnErrorOfTheListOnAPickGoesToTheErrorBoxAndStopsOnChange) {
    folder.makeFolder("media");
    list.SetDirectory("media");
    // Set before linking, so the list is not yet touched and its first new mask comes from the key
    // press.
    filter.SetFilter("Mpeg|*.mpg|Video|*.avi");
    filter.SetFileList(&list);
    masksSeen.clear();
    // Makes the parent the current directory, so the folder removed next is not the one the
    // process stands in.
    std::filesystem::current_path(folder.path());
    std::filesystem::remove(folder.path() + "/media");
    // Down selects "*.avi", which makes the list read a folder that is gone. The error ends in a
    // box instead of leaving the key event, and OnChange, which comes after the list's update, is
    // not reached.
    EXPECT_TRUE(testing_support::isErrorBox(
        testing_support::errorBoxFor([&] { QTest::keyClick(&filter, Qt::Key_Down); }),
        "File not found."));
    EXPECT_TRUE(masksSeen.empty());
}

}  // namespace
