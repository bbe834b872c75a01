// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramIdentity.h"
#include "app/Mpeg.h"
#include "toolkit/TApplication.h"

// Builds the application object before anything uses it, then initializes it, creates Form1 and
// returns Run's result as exit status.
int main() {
    toolkit::TApplication application({QUILLECT_PROGRAM_NAME, QUILLECT_APP_ID});
    toolkit::Application->Initialize();
    toolkit::Application->CreateForm(Form1);
    return toolkit::Application->Run();
}
