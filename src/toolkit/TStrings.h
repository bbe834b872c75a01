// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QListWidget;

namespace toolkit {

/// The entries of a list control, by position from 0. Each entry keeps its text's bytes
/// exactly; the list shows them decoded.
class TStrings {
  public:
    explicit TStrings(QListWidget* list) : list_(list) {}
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const;

    /// The entry at `index`; throws EListError "List index out of bounds (N)" outside the list.
    std::string Strings(int index) const;

    /// Appends an entry; the selection does not change.
    void Add(const std::string& text);

    /// Removes the entry at `index`, after which no entry is selected. An index outside the
    /// list, such as -1 for "none selected", removes nothing and is no error.
    void Delete(int index);

    /// Removes every entry.
    void Clear();

  private:
    QListWidget* list_;
};

}  // namespace toolkit
