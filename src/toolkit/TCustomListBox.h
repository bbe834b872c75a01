// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>
#include <cstdint>
#include <vector>

#include "toolkit/NameList.h"
#include "toolkit/TStrings.h"

namespace toolkit {

class ListItemDelegate;

/// What the list controls share: unsorted entries of bytes, at most one selected, rows of one
/// height, and telling selections by the user apart from the program's.
class TCustomListBox : public QListWidget {
    Q_OBJECT

  public:
    explicit TCustomListBox(QWidget* parent);

    /// The entries.
    TStrings* Items() { return &items_; }
    const TStrings* Items() const { return &items_; }

    /// The selected entry's position; -1 when none is selected. The item Qt calls current is
    /// not necessarily selected and does not count.
    int ItemIndex() const;

    /// Selects the entry at `index`; any index outside the list selects none.
    void SetItemIndex(int index);

    /// Makes every row `pixels` high.
    void SetItemHeight(int pixels);

  protected:
    /// Called once after each mouse or key input by which the user selected an entry, once Qt
    /// has finished handling that input.
    virtual void SelectedByUser() {}

    /// Sets how far, in pixels, each level of an item's indent (IndentRole) shifts it.
    void SetIndentPerLevel(int pixels);

    /// Appends entries of `names`, those at `positions` in that order, all at once: a list of
    /// many entries is filled as fast as Qt fills one. Takes the names: `names` is left empty,
    /// its memory given back before the entries are made.
    void AddEntries(NameList& names, const std::vector<std::uint32_t>& positions);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    template <class HandleInput>
    void HandleUserInput(HandleInput&& handle);

    TStrings items_;
    ListItemDelegate* delegate_;
    bool selectedByUser_ = false;
};

/// The item data role that holds an entry's indent level, for lists shown as a tree.
inline constexpr int IndentRole = Qt::UserRole + 1;

}  // namespace toolkit
