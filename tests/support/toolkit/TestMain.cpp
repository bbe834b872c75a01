// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QtGlobal>

#include "ProgramIdentity.h"
#include "toolkit/TApplication.h"
#include "toolkit/Translations.h"

// Every program that tests widgets runs with the application object alive, as the program
// does, so that widgets can be made and errors raised in handlers reach the error box.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The widgets are real but never need a display; listing the tests needs none either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    toolkit::TApplication application({QUILLECT_PROGRAM_NAME, QUILLECT_APP_ID});
    // The cases check the English texts, whatever the language of whoever runs them; those of
    // the translations load a language themselves.
    toolkit::UnloadTranslations();
    return RUN_ALL_TESTS();
}
