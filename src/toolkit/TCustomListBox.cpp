// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TCustomListBox.h"

#include <QMouseEvent>
#include <QStringList>
#include <QStyledItemDelegate>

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

void TCustomListBox::AddEntries(const NameList& names,
                                const std::vector<std::uint32_t>& positions) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(positions.size()));
    std::vector<std::size_t> keepingBytes;  // where the text does not give the bytes back
    for (const std::uint32_t position : positions) {
        const std::string_view bytes = names[position];
        texts.append(DisplayText(bytes));
        if (!ShowsItsBytes(bytes, texts.constLast())) {
            keepingBytes.push_back(static_cast<std::size_t>(texts.size() - 1));
        }
    }
    const int first = count();
    // One insertion of them all: added one by one, each would be announced to the view alone.
    addItems(texts);
    for (const std::size_t i : keepingBytes) {
        const std::string_view bytes = names[positions[i]];
        item(first + static_cast<int>(i))
            ->setData(BytesRole, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
