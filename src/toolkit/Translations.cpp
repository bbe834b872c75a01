// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "os/LastError.h"
#include "toolkit/ByteText.h"

namespace toolkit {

namespace {

// Keeps one set of translators for the whole process, in a static that Loaded hands out.
// LoadTranslations first unloads the old set, then installs the program's translator and, for the
// language that one reports, Qt's. The stored language stays empty unless the program's translator
// loaded, and SystemReason chooses between the two system texts by it.
struct LoadedTranslations {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString language;
};

LoadedTranslations& Loaded() {
    static LoadedTranslations loaded;
    return loaded;
}

void Unload(std::unique_ptr<QTranslator>& translator) {
    // An empty pointer is passed over, so unloading twice is allowed; otherwise the application
    // lets go of the translator before it is deleted.
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// Qt's translations are the system's on Linux (qt6-translations-l10n); a Windows program carries
// them in a folder beside it.
std::unique_ptr<QTranslator> QtTranslation(const QLocale& language) {
    const QStringList folders{
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    // The folder Qt itself reports comes first; each folder gets a fresh translator, and null
    // means neither had a fitting file.
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            return translator;
        }
    }
    return nullptr;
}

}  // namespace

void UnloadTranslations() {
    LoadedTranslations& loaded = Loaded();
    Unload(loaded.program);
    Unload(loaded.qt);
    loaded.language.clear();
}

void LoadTranslations(const std::string& programName, const QLocale& locale) {
    UnloadTranslations();
    LoadedTranslations& loaded = Loaded();

    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, TextFromBytes(programName), QStringLiteral("_"),
                       QStringLiteral(":/translations"))) {
        // The old set is already unloaded, so a locale without a translation leaves English, not
        // the previous language.
        return;
    }
    loaded.language = program->language();
    QCoreApplication::installTranslator(program.get());
    loaded.program = std::move(program);
    // Qt's texts in the program's language, not merely the first the locale names.
    if ((loaded.qt = QtTranslation(QLocale(loaded.language)))) {
        QCoreApplication::installTranslator(loaded.qt.get());
    }
}

QString TranslatedLanguage() {
    return Loaded().language;
}

std::string SystemReason(int code) {
    return TranslatedLanguage().isEmpty() ? os::UntranslatedSystemErrorText(code)
                                          : os::SystemErrorText(code);
}

}  // namespace toolkit
