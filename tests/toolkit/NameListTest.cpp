// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/NameList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Names that fill many blocks, one of them larger than a block by itself, each telling its own
// index, so that a name handed over from a block already let go of shows (under the sanitizers
// as a use after free, otherwise as bytes that are not its own).
std::vector<std::string> ManyNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        std::string& name = names.emplace_back("clip-");
        name += std::to_string(i);
        name.append(static_cast<std::size_t>(i % 200), 'x');
        if (i == 1500) {
            names.emplace_back(std::size_t{200} * 1024, 'L');
        }
    }
    return names;
}

TEST(NameListTest, TakeEachHandsOverEveryNameInOrderAndLeavesTheListEmpty) {
    const std::vector<std::string> names = ManyNames();
    toolkit::NameList list;
    for (const std::string& name : names) {
        list.Add(name);
    }
    std::vector<std::string> taken;
    list.TakeEach([&](std::size_t index, std::string_view name) {
        EXPECT_EQ(index, taken.size());
        taken.emplace_back(name);
    });
    EXPECT_EQ(taken, names);
    EXPECT_EQ(list.Count(), 0u);

    // Still a list to fill again.
    list.Add("again.mpg");
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0], "again.mpg");
}

TEST(NameListTest, TakeEachOfAnEmptyListHandsOverNothing) {
    toolkit::NameList list;
    int calls = 0;
    list.TakeEach([&](std::size_t, std::string_view) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
