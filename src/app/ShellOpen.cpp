// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ShellOpen.h"

#include <QCoreApplication>

#include "os/FileApi.h"
#include "os/LastError.h"
#include "os/ShellExecute.h"
#include "toolkit/Exception.h"
#include "toolkit/MessageText.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"
#include "toolkit/Translations.h"

// The strings go to the desktop whole: a name is never cut to a fixed length.
void ShellOpenFile(const std::string& name, const std::string& parameters,
                   const std::string& directory, int showMode) {
    // Where the folder a relative name belongs to is gone, no other folder stands in for it:
    // the desktop would be handed a file of that name elsewhere.
    if (os::GetFullPathNameA(name).empty()) {
        throw toolkit::Exception(
            toolkit::FilledIn(QCoreApplication::translate("TForm1", "Cannot open \"%1\": %2"),
                              {name, toolkit::SystemReason(os::GetLastError())}));
    }
    toolkit::TForm* owner = toolkit::Application ? toolkit::Application->MainForm() : nullptr;
    void* ownerWindow = owner ? reinterpret_cast<void*>(owner->winId()) : nullptr;
    os::ShellExecuteA(ownerWindow, nullptr, name.c_str(), parameters.c_str(), directory.c_str(),
                      showMode);
}
