// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program speaks the user's language where it has a translation for it, and English, the
// language its texts are written in, everywhere else. Qt's own texts (an edit's context menu, a
// standard button) and the system's reasons in error messages follow the same language, so that
// nothing the user reads mixes two.

#include <QLocale>
#include <QString>
#include <string>

namespace toolkit {

/// Loads the program's translation (`programName`_LANGUAGE.qm among the program's resources,
/// under :/translations) for the first of `locale`'s languages that it has one for, and Qt's own
/// translation for that language, in place of any loaded before. Without one, every text stays
/// in English.
void LoadTranslations(const std::string& programName, const QLocale& locale);

/// Unloads them: the texts are English again. The application object does so as it ends.
void UnloadTranslations();

/// The language of the loaded translation, as it names itself ("de_DE", "pt_BR"); empty while the
/// program speaks English.
QString TranslatedLanguage();

/// The system's text for an error code, in the language the program speaks: the system's own
/// translation where the program's texts are translated, else the system's English.
std::string SystemReason(int code);

}  // namespace toolkit
