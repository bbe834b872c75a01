// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box reads in one language: the program's words and the system's reason, which the
// C library gives in the language of the user's locale.
#include <gtest/gtest.h>
#include <locale.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "ProgramIdentity.h"
#include "support/app/MainWindow.h"
#include "support/toolkit/MessageBoxes.h"
#include "toolkit/Translations.h"

using testing_support::errorBoxFor;
using testing_support::isErrorBox;

namespace {

// The C library's text for `code` in `locale`, as a program running in that locale reads it.
std::string reasonIn(const char* locale, int code) {
    const locale_t messages = ::newlocale(LC_ALL_MASK, locale, nullptr);
    if (messages == nullptr) {
        return {};
    }
    std::string text = ::strerror_l(code, messages);
    ::freelocale(messages);
    return text;
}

struct LanguageCase {
    const char* locale;     // the user's locale
    const char* language;   // the language of the user's desktop
    const char* opening;    // the words of the message around the name, up to the reason
    bool reasonTranslated;  // whether the reason is the system's in that language
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.locale;
}

class ErrorBoxInTheUsersLocale : public MainWindow,
                                 public ::testing::WithParamInterface<LanguageCase> {
  protected:
    void SetUp() override {
        const LanguageCase& c = GetParam();
        previous = ::setlocale(LC_ALL, nullptr);
        // The reason is the C library's, in the locale the user logged in with.
        ASSERT_NE(::setlocale(LC_ALL, c.locale), nullptr)
            << "the locale " << c.locale
            << " is not installed (scripts/lib/install-package-sets.sh tests installs locales-all)";
        ASSERT_NE(reasonIn(c.locale, ENOENT), reasonIn("C", ENOENT))
            << "the C library has no texts in " << c.locale << " (libc-l10n)";
        folder.writeFile("b.mpg", "B");
        toolkit::LoadTranslations(QUILLECT_PROGRAM_NAME, QLocale(QString::fromUtf8(c.language)));
        MainWindow::SetUp();
    }
    void TearDown() override {
        MainWindow::TearDown();
        toolkit::UnloadTranslations();
        ::setlocale(LC_ALL, previous.c_str());
    }

    std::string previous;
};

}  // namespace

TEST_P(ErrorBoxInTheUsersLocale, NamesAMissingInputInOneLanguage) {
    const LanguageCase& c = GetParam();
    addFile("b.mpg");
    std::filesystem::remove(folder.at("b.mpg"));
    typeDestination("out");
    const auto seen = errorBoxFor([&] { click(Form1->Button2); });
    const std::string reason = reasonIn(c.reasonTranslated ? c.locale : "C", ENOENT);
    EXPECT_TRUE(isErrorBox(seen, c.opening + reason + "."));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ErrorBoxInTheUsersLocale,
    ::testing::Values(
        LanguageCase{"de_DE.UTF-8", "de_DE", "„b.mpg“ konnte nicht geöffnet werden: ", true},
        LanguageCase{"fr_FR.UTF-8", "fr_FR",
                     "Impossible d’ouvrir «\u00a0b.mpg\u00a0»\u00a0: ", true},
        // No translation of the program's: its words stay English, and so does the reason.
        LanguageCase{"sv_SE.UTF-8", "sv_SE", "Cannot open \"b.mpg\": ", false}),
    [](const auto& info) { return std::string(info.param.language); });
