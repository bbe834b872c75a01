// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace toolkit {

/// Names of bytes, kept one after another in large blocks rather than each in a string of its
/// own: a folder of many names is held with few allocations and little beyond the names' bytes.
/// A name stays where it is, and its view valid, until the list is cleared or destroyed; moving
/// the list keeps them valid too.
class NameList {
  public:
    NameList() = default;
    NameList(NameList&&) noexcept = default;
    NameList& operator=(NameList&&) noexcept = default;
    NameList(const NameList&) = delete;
    NameList& operator=(const NameList&) = delete;

    /// Appends a copy of `name`.
    void Add(std::string_view name);

    /// Appends a name of `size` bytes, to be written where the pointer returned points.
    char* AddSpace(std::size_t size);

    std::size_t Count() const { return names_.size(); }
    /// The bytes of all the names together.
    std::size_t Bytes() const { return bytes_; }
    std::string_view operator[](std::size_t index) const { return names_[index]; }

    /// Removes every name and gives their memory back.
    void Clear();

    /// Hands `take(index, name)` each name with its index, in the order added, giving each
    /// block's memory back once its names are taken, and leaves the list empty: whatever `take`
    /// makes of the names then reuses the memory they held.
    template <typename Take>
    void TakeEach(Take take) {
        std::size_t block = 0;
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const std::string_view name = names_[i];
            // Names fill the blocks in order: one that starts the next block is past the last
            // name of this one.
            if (!name.empty() && block + 1 < blocks_.size() &&
                name.data() == blocks_[block + 1].get()) {
                blocks_[block++].reset();
            }
            take(i, name);
        }
        Clear();
    }

  private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // where the next name goes in the last block
    std::size_t freeBytes_ = 0;
    std::vector<std::string_view> names_;
    std::size_t bytes_ = 0;
};

}  // namespace toolkit
