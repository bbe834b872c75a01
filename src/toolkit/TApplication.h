// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <array>
#include <exception>
#include <memory>
#include <string>

#include "toolkit/TForm.h"

class QApplication;

namespace toolkit {

/// What names the program to the system and the desktop; the program gives it, the toolkit
/// knows no product.
struct ApplicationIdentity {
    std::string programName;      // the only argument the Qt application is given
    std::string desktopFileName;  // the desktop entry that the running program belongs to
};

/// The application object: owns the Qt application, makes the first form created the main
/// form, runs the event loop and shows errors that handlers raise.
class TApplication {
  public:
    /// Creates the Qt application with a fixed argument list of its own, the program's name
    /// alone: the process's command line is never read. An empty desktop file name leaves it
    /// unset. The application's icon is the program's resource MAINICON, where there is one,
    /// with the pictures in its resource folder MAINICON-sizes at their sizes.
    explicit TApplication(const ApplicationIdentity& identity = {});
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    /// Creates a form of class Form and assigns it to `reference` before its creation handler
    /// runs; the first form created becomes the main form (or the next one, once the main form
    /// is destroyed).
    template <class Form>
    void CreateForm(Form*& reference) {
        reference = new Form();
        AddForm(reference);
    }

    /// Shows the main form, gives the focus to its first control in tab order, and runs the
    /// event loop until the main form is closed.
    int Run();

    TForm* MainForm() const { return mainForm_; }

    /// The program file's name without its folder and without everything from its first full
    /// stop on, every character after the first in lower case.
    std::string Title() const { return title_; }

    /// The error box: the error's message with the full-stop rule, the title as caption, a stop
    /// icon and one OK button. Modal; returns when the user closes it.
    void ShowException(const std::exception& error);

    /// Shows the error in flight (call from a catch block).
    void HandleException() noexcept;

  private:
    void AddForm(TForm* form);

    // Qt keeps referring to its arguments for as long as it runs.
    std::string programName_;
    int argumentCount_ = 1;
    std::array<char*, 2> arguments_{};
    std::unique_ptr<QApplication> qtApplication_;
    QPointer<TForm> mainForm_;  // the first form, until it is destroyed
    std::string title_;
};

/// The one application object.
extern TApplication* Application;

/// The title rule applied to a program file's path.
std::string ApplicationTitle(const std::string& programFile);

/// The text an error box shows for a message: a full stop is appended when the message is not
/// empty and its last character's code is greater than that of ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace toolkit
