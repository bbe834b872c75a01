// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/DisplayOrder.h"

// Comparing display texts with QString::compare folds the case of every character of both texts
// at every comparison, which for a folder of 100,000 names was most of the time it took to list
// it. Here each name's folded form is made once, as a key whose bytes compare as the folded
// texts do, and the sort compares keys by their bytes.
//
// QString::compare(a, b, Qt::CaseInsensitive) compares the texts' UTF-16 units one by one, each
// folded by QChar::toCaseFolded: a high surrogate stands for itself, and the low surrogate after
// it for the folded code point of the pair. The key is that sequence of values, each written as
// UTF-8 writes a code point (surrogates' values in three bytes, as UTF-8 would): UTF-8 keeps the
// order of the values, and no value is a prefix of another's, so keys compare byte by byte in
// the texts' order, a key that is the start of another before it. A name of printable ASCII
// alone shows as itself and folds to its bytes with capitals made small. The keys are let go of
// once sorted, before the list is filled, when the most is held.

#include <QString>
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "toolkit/AsciiCase.h"
#include "toolkit/ByteText.h"

namespace toolkit {

namespace {

void AppendAsUtf8(std::string& key, char32_t value) {
    if (value < 0x80) {
        key += static_cast<char>(value);
    } else if (value < 0x800) {
        key += static_cast<char>(0xC0 | (value >> 6));
        key += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        key += static_cast<char>(0xE0 | (value >> 12));
        key += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        key += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        key += static_cast<char>(0xF0 | (value >> 18));
        key += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        key += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        key += static_cast<char>(0x80 | (value & 0x3F));
    }
}

std::string FoldedKey(std::string_view name) {
    const QString text = DisplayText(name);
    std::string key;
    key.reserve(name.size());
    char16_t last = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        char32_t value = unit;
        if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last)) {
            value = QChar::surrogateToUcs4(last, unit);
        }
        last = unit;
        AppendAsUtf8(key, QChar::toCaseFolded(value));
    }
    return key;
}

// A name as it is sorted: where it is and where its key is, and eight bytes of the key, most
// significant first and zeros after the key's end, which tell most names apart without
// looking at the key: those after the bytes every key begins with, as many names of one
// folder do ("IMG_", the title of a series).
struct Entry {
    std::uint64_t head;
    std::uint32_t position;  // in the names
    std::uint32_t key;       // in the keys
};

class Keys {
  public:
    Keys(const NameList& names, const std::vector<std::uint32_t>& positions) : names_(names) {
        for (const std::uint32_t position : positions) {
            Add(names_[position]);
        }
        shared_ = keys_.Count() == 0 ? 0 : keys_[0].size();
        for (std::size_t i = 1; i < keys_.Count(); ++i) {
            const std::string_view first = keys_[0];
            const std::string_view key = keys_[i];
            shared_ = std::min(shared_, key.size());
            if (std::memcmp(first.data(), key.data(), shared_) != 0) {
                shared_ = static_cast<std::size_t>(
                    std::mismatch(first.begin(), first.begin() + shared_, key.begin()).first -
                    first.begin());
            }
        }
    }

    // The entry of the `index`th position given.
    Entry Make(std::uint32_t position, std::uint32_t index) const {
        const std::string_view key = keys_[index];
        Entry entry{0, position, index};
        for (std::size_t i = shared_; i < shared_ + 8; ++i) {
            entry.head =
                (entry.head << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
        }
        return entry;
    }

    bool Before(const Entry& a, const Entry& b) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        // Equal heads: both keys are alike and end within them, or both reach past them.
        const std::string_view keyA = keys_[a.key];
        const std::string_view keyB = keys_[b.key];
        const std::size_t common = std::min(keyA.size(), keyB.size());
        const std::size_t from = shared_ + 8;
        if (common > from) {
            if (const int order =
                    std::memcmp(keyA.data() + from, keyB.data() + from, common - from)) {
                return order < 0;
            }
        }
        if (keyA.size() != keyB.size()) {
            return keyA.size() < keyB.size();
        }
        return names_[a.position] < names_[b.position];
    }

  private:
    void Add(std::string_view name) {
        if (!IsPrintableAscii(name)) {
            keys_.Add(FoldedKey(name));
            return;
        }
        char* key = keys_.AddSpace(name.size());
        for (const char c : name) {
            *key++ = AsciiLower(c);
        }
    }

    const NameList& names_;
    NameList keys_;           // in the order of the positions given
    std::size_t shared_ = 0;  // how many bytes every key begins with alike
};

}  // namespace

void SortForDisplay(const NameList& names, std::vector<std::uint32_t>& positions) {
    const Keys keys(names, positions);
    std::vector<Entry> entries;
    entries.reserve(positions.size());
    for (std::uint32_t i = 0; i < positions.size(); ++i) {
        entries.push_back(keys.Make(positions[i], i));
    }
    std::sort(entries.begin(), entries.end(),
              [&keys](const Entry& a, const Entry& b) { return keys.Before(a, b); });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        positions[i] = entries[i].position;
    }
}

}  // namespace toolkit
