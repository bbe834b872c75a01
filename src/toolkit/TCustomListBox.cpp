// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TCustomListBox.h"

#include <QMouseEvent>
#include <QStringList>
#include <QStyledItemDelegate>
#include <cstdint>
#include <utility>

#include "toolkit/ByteText.h"

namespace toolkit {

/// Gives every row one fixed height, when set, and shifts indented items to the right.
class ListItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int rowHeight = 0;
    int indentPerLevel = 0;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += Indent(index);
        if (rowHeight > 0) {
            size.setHeight(rowHeight);
        }
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        shifted.rect.setLeft(shifted.rect.left() + Indent(index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

  private:
    int Indent(const QModelIndex& index) const {
        return indentPerLevel * index.data(IndentRole).toInt();
    }
};

TCustomListBox::TCustomListBox(QWidget* parent)
    : QListWidget(parent), items_(this), delegate_(new ListItemDelegate(this)) {
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Rows share one height, which keeps long lists (a folder of many files) quick to lay out.
    setUniformItemSizes(true);
    // Only the input handlers below read this, each from a fresh start, so changes made by the
    // program never count.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (ItemIndex() >= 0) {
            selectedByUser_ = true;
        }
    });
}

int TCustomListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TCustomListBox::SetItemIndex(int index) {
    if (index < 0 || index >= count()) {
        clearSelection();
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void TCustomListBox::SetItemHeight(int pixels) {
    delegate_->rowHeight = pixels;
    // The view keeps the size of a uniform row; make it ask again.
    setUniformItemSizes(false);
    setUniformItemSizes(true);
    doItemsLayout();
}

void TCustomListBox::SetIndentPerLevel(int pixels) {
    delegate_->indentPerLevel = pixels;
    doItemsLayout();
}

namespace {

using KeptBytes = std::vector<std::pair<std::uint32_t, QByteArray>>;

// Where a text does not give its name's bytes back, the item keeps them (ByteText.h).
void MakeText(std::string_view bytes, std::uint32_t at, QString& text, KeptBytes& kept) {
    text = DisplayText(bytes);
    if (!ShowsItsBytes(bytes, text)) {
        kept.emplace_back(at, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
}

// Names of this many bytes on average or more are made into texts in the order they are kept,
// each block let go of once its names are made, so that the texts take the memory the names
// held. Measured with 100,000 names: for names of 255 bytes, 15 to 20 ms less than texts made
// in the order shown; for names of 15 bytes, 5 ms more, their texts, made out of order, then
// filled into the list out of order.
constexpr std::size_t LongNameBytes = 64;

void MakeTextsInKeptOrder(NameList& names, const std::vector<std::uint32_t>& positions,
                          QStringList& texts, KeptBytes& kept) {
    constexpr std::uint32_t NotShown = UINT32_MAX;
    std::vector<std::uint32_t> shownAt(names.Count(), NotShown);
    for (std::uint32_t at = 0; at < positions.size(); ++at) {
        shownAt[positions[at]] = at;
    }
    texts.resize(static_cast<qsizetype>(positions.size()));
    QString* const places = texts.data();
    names.TakeEach([&](std::size_t index, std::string_view bytes) {
        if (const std::uint32_t at = shownAt[index]; at != NotShown) {
            MakeText(bytes, at, places[at], kept);
        }
    });
}

void MakeTextsInShownOrder(const NameList& names, const std::vector<std::uint32_t>& positions,
                           QStringList& texts, KeptBytes& kept) {
    texts.reserve(static_cast<qsizetype>(positions.size()));
    for (const std::uint32_t position : positions) {
        const auto at = static_cast<std::uint32_t>(texts.size());
        MakeText(names[position], at, texts.emplace_back(), kept);
    }
}

}  // namespace

void TCustomListBox::AddEntries(NameList& names, const std::vector<std::uint32_t>& positions) {
    QStringList texts;
    KeptBytes kept;
    if (names.Count() > 0 && names.Bytes() / names.Count() >= LongNameBytes) {
        MakeTextsInKeptOrder(names, positions, texts, kept);
    } else {
        MakeTextsInShownOrder(names, positions, texts, kept);
    }
    // What the names held serves the items, which would otherwise take new memory beside it.
    names.Clear();
    const int first = count();
    // One insertion of them all: added one by one, each would be announced to the view alone.
    addItems(texts);
    for (const auto& [at, bytes] : kept) {
        item(first + static_cast<int>(at))->setData(BytesRole, bytes);
    }
}

template <class HandleInput>
void TCustomListBox::HandleUserInput(HandleInput&& handle) {
    selectedByUser_ = false;
    handle();
    const bool selected = selectedByUser_;
    // Only once Qt is done with the input, so that a handler finds the list in a settled state.
    if (selected) {
        SelectedByUser();
    }
}

void TCustomListBox::mousePressEvent(QMouseEvent* event) {
    HandleUserInput([this, event] {
        QListWidget::mousePressEvent(event);
        // Clicking the entry that is already selected selects it again.
        const QListWidgetItem* item = itemAt(event->position().toPoint());
        if (item != nullptr && item->isSelected() && event->button() == Qt::LeftButton) {
            selectedByUser_ = true;
        }
    });
}

void TCustomListBox::mouseMoveEvent(QMouseEvent* event) {
    HandleUserInput([this, event] { QListWidget::mouseMoveEvent(event); });
}

void TCustomListBox::mouseReleaseEvent(QMouseEvent* event) {
    HandleUserInput([this, event] { QListWidget::mouseReleaseEvent(event); });
}

namespace {

bool MovesTheCaret(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

}  // namespace

void TCustomListBox::keyPressEvent(QKeyEvent* event) {
    HandleUserInput([this, event] {
        QListWidget::keyPressEvent(event);
        // A list box selects the entry its caret lands on, also the one that held the caret
        // already; Qt moves the selection only when the caret moves, so Home on a caret that
        // was put on the first entry by the focus alone selected nothing.
        QListWidgetItem* caret = currentItem();
        if (MovesTheCaret(event->key()) && caret != nullptr && !caret->isSelected()) {
            setCurrentItem(caret, QItemSelectionModel::ClearAndSelect);
        }
    });
}

}  // namespace toolkit
