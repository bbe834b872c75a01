// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/TApplication.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <new>

#include "os/Paths.h"
#include "toolkit/AsciiCase.h"
#include "toolkit/ByteText.h"
#include "toolkit/Events.h"
#include "toolkit/Exception.h"
#include "toolkit/SansSerif.h"
#include "toolkit/Translations.h"

namespace toolkit {

TApplication* Application = nullptr;

std::string ApplicationTitle(const std::string& programFile) {
    std::string name = os::FileNameOf(programFile);
    name = name.substr(0, name.find('.'));
    for (size_t i = 1; i < name.size(); ++i) {
        name[i] = AsciiLower(name[i]);
    }
    return name;
}

std::string ErrorBoxText(const std::string& message) {
    //: The full stop that ends an error message.
    const std::string fullStop =
        BytesFromText(QCoreApplication::translate("toolkit::TApplication", "."));
    // A language whose full stop is not "." ends its message with its own, and only once.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.' &&
        !message.ends_with(fullStop)) {
        return message + fullStop;
    }
    return message;
}

// Qt reads options such as -style or -platform from its arguments; the program reads no command
// line, so Qt gets a fixed list of its own.
TApplication::TApplication(const ApplicationIdentity& identity)
    : programName_(identity.programName),
      arguments_{programName_.data(), nullptr},
      qtApplication_(std::make_unique<QApplication>(argumentCount_, arguments_.data())) {
    Application = this;
    FallBackOnSansSerif();
    title_ = ApplicationTitle(BytesFromText(QCoreApplication::applicationFilePath()));
    // The title also names the program to the desktop: Qt makes the X11 window class of the
    // application name, and the Wayland app id of the desktop file name, and the desktop
    // matches either against the installed desktop entry to give the window its task bar entry.
    QCoreApplication::setApplicationName(TextFromBytes(title_));
    if (!identity.desktopFileName.empty()) {
        QGuiApplication::setDesktopFileName(TextFromBytes(identity.desktopFileName));
    }
    LoadTranslations(programName_, QLocale::system());
    // The program's picture is the icon at its own size; renders of the same picture at other
    // sizes, where the program carries them, serve where the desktop asks for one of those.
    QIcon icon(QStringLiteral(":/MAINICON"));
    if (!icon.isNull()) {
        const QDir sizes(QStringLiteral(":/MAINICON-sizes"));
        for (const QFileInfo& render : sizes.entryInfoList(QDir::Files)) {
            icon.addFile(render.filePath());
        }
        QApplication::setWindowIcon(icon);
    }
}

TApplication::~TApplication() {
    delete mainForm_.data();
    UnloadTranslations();
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::AddForm(TForm* form) {
    if (mainForm_.isNull()) {
        mainForm_ = form;
    }
    form->DoCreate();
    form->CreateHandle();
}

int TApplication::Run() {
    if (mainForm_.isNull()) {
        return 0;
    }
    mainForm_->show();
    mainForm_->FocusFirstControl();
    QApplication::exec();
    return 0;
}

void TApplication::ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, TextFromBytes(title_),
                    TextFromBytes(ErrorBoxText(error.what())), QMessageBox::Ok, mainForm_);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void TApplication::HandleException() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        ShowException(Exception(
            BytesFromText(QCoreApplication::translate("toolkit::TApplication", "Out of memory"))));
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception(""));
    }
}

void RaiseEvent(const TNotifyEvent& handler, TObject* sender) noexcept {
    if (!handler) {
        return;
    }
    try {
        handler(sender);
    } catch (...) {
        if (Application != nullptr) {
            Application->HandleException();
        }
    }
}

}  // namespace toolkit
