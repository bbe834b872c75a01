// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QPointer>
#include <string>

#include "toolkit/Events.h"

namespace toolkit {

class TFileListBox;

/// A pick-only selector of file types, built from a filter text of descriptions and masks
/// alternating, separated by "|". It lists the descriptions; each carries the mask after it.
class TFilterComboBox : public QComboBox {
    Q_OBJECT

  public:
    /// Starts with the filter "All files (*.*)|*.*" and its one entry selected.
    explicit TFilterComboBox(QWidget* parent);

    std::string Filter() const { return filter_; }

    /// When `filter` differs from the text in force, letter case ignored: stores it, rebuilds
    /// the entries (a last description without a mask is dropped), selects the first and
    /// raises the change notification. Otherwise nothing happens.
    void SetFilter(const std::string& filter);

    /// The selected entry's mask. With no entry selected the last one is selected first; with
    /// no entries at all the mask is "*.*".
    std::string Mask() const;

    /// Links a file list, or none; linking applies no mask by itself. From then on each change
    /// notification first sets the list's Mask to Mask().
    void SetFileList(TFileListBox* fileList);
    TFileListBox* FileList() const;

    /// Raised by the change notification, after the linked file list's mask was set: when the
    /// user picks an entry, the one selected included, and after each rebuild by SetFilter.
    TNotifyEvent OnChange;

  private:
    void Rebuild();
    void Change();

    std::string filter_;
    QPointer<TFileListBox> fileList_;
};

}  // namespace toolkit
