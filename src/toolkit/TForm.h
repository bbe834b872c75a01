// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "toolkit/Events.h"
#include "toolkit/FolderReading.h"

namespace toolkit {

/// A fixed-size top-level window with a title bar, a system menu and a minimise box, laid out
/// in pixels of a design density of 120 per inch and scaled with its text for the screen.
class TForm : public QWidget {
    Q_OBJECT

  public:
    TForm();

    TNotifyEvent OnCreate;

    /// Puts the outer frame at a screen position (not scaled).
    void SetPosition(int left, int top);

    /// Sets the client area's size in design pixels.
    void SetClientSize(int width, int height);

    /// Places a control by its edges in design pixels.
    void Place(QWidget* control, int left, int top, int width, int height) const;

    /// A length in design pixels, scaled for this screen.
    int Scaled(int designPixels) const;

    /// The form font in bold, for controls that have their own bold font.
    QFont BoldFont() const { return boldFont_; }

    /// The order in which Tab moves the focus; disabled controls are skipped.
    void SetTabOrder(std::initializer_list<QWidget*> controls);

    /// Gives the focus to the first control in tab order that can take it.
    void FocusFirstControl();

    /// Runs the creation handler.
    void DoCreate();

    /// Creates the native window and lets the controls that wait for it do their work. A folder
    /// reading offered before is let go of once they have.
    void CreateHandle();

    /// While the form is being created: the reading of a folder that a control made as it was
    /// built, for another control to take over as its window is created rather than reading the
    /// same folder again. Nothing is offered once the form's window is created.
    void OfferFolderReading(FolderReading reading);
    FolderReading* OfferedFolderReading();

  private:
    double scale_ = 1.0;  // from design pixels to this screen's logical pixels
    QFont boldFont_;
    std::vector<QWidget*> tabOrder_;
    FolderReading offeredReading_;
    bool readingOffered_ = false;
};

}  // namespace toolkit
