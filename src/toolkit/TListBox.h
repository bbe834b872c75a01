// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/Events.h"
#include "toolkit/TCustomListBox.h"

namespace toolkit {

/// A list of texts in the order they were added, at most one selected.
class TListBox : public TCustomListBox {
    Q_OBJECT

  public:
    explicit TListBox(QWidget* parent);

    /// Raised each time the user selects an entry, by mouse or keyboard; never by the
    /// program's own changes of entries or selection.
    TNotifyEvent OnClick;

  protected:
    void SelectedByUser() override;
};

}  // namespace toolkit
