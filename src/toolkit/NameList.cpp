// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/NameList.h"

#include <algorithm>
#include <cstring>

namespace toolkit {

namespace {

// Large enough that a folder of 100,000 names takes a few hundred, small enough that the last
// block's unused rest does not count.
constexpr std::size_t BlockBytes = 64 * 1024;

}  // namespace

void NameList::Add(std::string_view name) {
    char* space = AddSpace(name.size());
    if (!name.empty()) {
        std::memcpy(space, name.data(), name.size());
    }
}

char* NameList::AddSpace(std::size_t size) {
    if (size > freeBytes_) {
        const std::size_t blockSize = std::max(BlockBytes, size);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        free_ = blocks_.back().get();
        freeBytes_ = blockSize;
    }
    char* space = free_;
    names_.emplace_back(space, size);
    bytes_ += size;
    free_ += size;
    freeBytes_ -= size;
    return space;
}

void NameList::Clear() {
    std::vector<std::string_view>().swap(names_);
    std::vector<std::unique_ptr<char[]>>().swap(blocks_);
    free_ = nullptr;
    freeBytes_ = 0;
    bytes_ = 0;
}

}  // namespace toolkit
