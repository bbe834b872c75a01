// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QKeySequence>
#include <QMenu>
#include <map>
#include <memory>
#include <set>

#include "ProgramIdentity.h"
#include "support/app/MainWindow.h"
#include "support/toolkit/CaptionFit.h"
#include "toolkit/Translations.h"

using testing_support::hiddenWidth;
using testing_support::ModalBox;
using testing_support::ModalBoxSeen;

namespace {

// Every language the program ships, as the build lists them ("de,fr,...").
std::vector<std::string> shippedLanguages() {
    std::vector<std::string> languages;
    // The names stay in the build's order, so "de,fr" gives "de" and then "fr". QString::split
    // keeps empty parts, so a stray comma in the list would become a test case for a language with
    // an empty name.
    const QStringList listed = QStringLiteral(QUILLECT_LANGUAGES).split(QLatin1Char(','));
    for (const QString& language : listed) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

// The window, started in the user's language.
class TranslatedWindow : public MainWindow, public ::testing::WithParamInterface<std::string> {
  protected:
    // The translations have to be in force before MainWindow::SetUp(), because the window takes
    // its captions from whatever is loaded when it is built. The file is there for the test that
    // goes as far as a join.
    void SetUp() override {
        folder.writeFile("a.mpg", "A");
        toolkit::LoadTranslations(QUILLECT_PROGRAM_NAME,
                                  QLocale(QString::fromStdString(GetParam())));
        MainWindow::SetUp();
    }
    // The reverse of SetUp(): the window's own teardown still runs with the language loaded, and
    // the next test begins without one.
    void TearDown() override {
        MainWindow::TearDown();
        toolkit::UnloadTranslations();
    }
};

// Makes the suffix of each test's name: "de" stays "de", while "C", the locale without a language,
// reads as "English". GoogleTest accepts only letters, digits and underscores here, and no name
// twice.
std::string languageName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param == "C" ? "English" : info.param;
}

}  // namespace

using ShippedLanguage = TranslatedWindow;

TEST_P(ShippedLanguage, IsLoadedWithQtsOwnTextsInTheSameLanguage) {
    // Only the start is compared, so a loaded "de_DE" would do for "de".
    EXPECT_TRUE(toolkit::TranslatedLanguage().startsWith(QString::fromStdString(GetParam())))
        << toolkit::TranslatedLanguage().toStdString();
    // Comparing with the English source texts is enough to show that a translation took effect,
    // and it works for a new language without listing its words here.
    EXPECT_NE(Form1->Button2->text(), QStringLiteral("&Join"));
    EXPECT_NE(Form1->ListBox1->accessibleName(), QStringLiteral("Files to join"));
    // The destination's context menu is Qt's own.
    const std::unique_ptr<QMenu> menu(Form1->Edit1->createStandardContextMenu());
    // first() may not be called on an empty list, so the test has to end here if the menu has no
    // actions.
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_NE(menu->actions().first()->text(), QStringLiteral("&Undo"));
}

TEST_P(ShippedLanguage, EachOfTheWindowsCommandsHasAnAccessKeyOfItsOwn) {
    // mnemonic() turns "&Join" into Alt+J, and a caption without a marked letter into an empty
    // sequence. insert() reports false for a key already in the set, so the later of two buttons
    // with the same key is the one named. Two captions without a key fail both checks, as their
    // empty strings collide too.
    std::set<QString> keys;
    for (const QPushButton* button : {Form1->Button1, Form1->Button2, Form1->Button5}) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        EXPECT_FALSE(key.isEmpty()) << button->text().toStdString() << " has no access key";
        EXPECT_TRUE(keys.insert(key.toString()).second)
            << button->text().toStdString() << " shares its access key";
    }
    addFile("a.mpg");
    typeDestination("out");
    // The box has to be waiting before the click, since the click opens the prompt and comes back
    // only once that is answered. The entry and destination given above let the join get that far.
    ModalBox box(QString(), ModalBox::Answer::EscapeKey);
    click(Form1->Button2);
    const QStringList buttons = box.seen().buttons;
    // The lines below index both buttons, so any other number has to end the test.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_FALSE(QKeySequence::mnemonic(buttons[0]).isEmpty());
    EXPECT_NE(QKeySequence::mnemonic(buttons[0]), QKeySequence::mnemonic(buttons[1]));
}

// The window's geometry is fixed: a caption too long for its control would be cut off. What a
// translation leaves as the English has ("-->") is the English layout's, whatever the language.
TEST_P(ShippedLanguage, EveryTranslatedCaptionFitsItsControl) {
    std::map<QString, QString> english;
    {
        // A second window built while nothing is loaded supplies the English captions, keyed by
        // object name so that they can be matched with Form1's. The language is loaded again
        // before Form1 is measured.
        toolkit::UnloadTranslations();
        const TForm1 window;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            english[button->objectName()] = button->text();
        }
        toolkit::LoadTranslations(QUILLECT_PROGRAM_NAME,
                                  QLocale(QString::fromStdString(GetParam())));
    }
    for (const QPushButton* button : Form1->findChildren<QPushButton*>()) {
        // A button missing from the map compares with an empty string, so it is still measured if
        // it has a caption.
        if (button->text() == english[button->objectName()]) {
            continue;
        }
        EXPECT_EQ(hiddenWidth(*button), 0)
            << button->objectName().toStdString() << " '" << button->text().toStdString() << "' is "
            << hiddenWidth(*button) << " px too wide for " << button->width() << " px";
    }
    // The labels are measured even where their text equals the English. The casts give both
    // elements one type, without which the braced list could not be looped over.
    for (const QLabel* label :
         {static_cast<QLabel*>(Form1->Label1), static_cast<QLabel*>(Form1->Label2)}) {
        EXPECT_EQ(hiddenWidth(*label), 0)
            << label->objectName().toStdString() << " '" << label->text().toStdString() << "' is "
            << hiddenWidth(*label) << " px too wide for " << label->width() << " px";
    }
    const QComboBox& filter = *Form1->FilterComboBox1;
    // Without this an empty filter list would pass, as the loop would check nothing.
    ASSERT_GT(filter.count(), 0);
    // Each row is measured, not just the current one, because the user can choose any of them.
    for (int row = 0; row < filter.count(); ++row) {
        EXPECT_EQ(hiddenWidth(filter, row), 0)
            << "the filter '" << filter.itemText(row).toStdString() << "' is "
            << hiddenWidth(filter, row) << " px too wide for " << filter.width() << " px";
    }
}

// The completion prompt, in two languages, as a German and a French user read it.
struct PromptCase {
    const char* language;
    const char* text;
    const char* title;
    // In the order shown: the first is expected to be the default, and the second is the one the
    // test presses.
    QStringList buttons;
};

// GoogleTest finds this by its name and argument type, and prints the language instead of the
// bytes of the struct.
void PrintTo(const PromptCase& c, std::ostream* out) {
    *out << c.language;
}

class TranslatedPrompt : public MainWindow, public ::testing::WithParamInterface<PromptCase> {
  protected:
    // The two files differ in both length and letters, so the joined bytes show which came first.
    void SetUp() override {
        folder.writeFile("a.mpg", "AAA");
        folder.writeFile("b.mpg", "bb");
        toolkit::LoadTranslations(QUILLECT_PROGRAM_NAME,
                                  QLocale(QString::fromUtf8(GetParam().language)));
        MainWindow::SetUp();
    }
    void TearDown() override {
        MainWindow::TearDown();
        toolkit::UnloadTranslations();
    }
};

TEST_P(TranslatedPrompt, NamesTheOutputInTheUsersLanguageAndTheJoinIsUnchanged) {
    const PromptCase& c = GetParam();
    // Added against the alphabet, so the expected "bbAAA" proves that the output follows the order
    // of the list and not of the names.
    addFile("b.mpg");
    addFile("a.mpg");
    typeDestination("out");
    // The button is named without its access key mark, "&Nein" as "Nein". remove() changes the
    // string it is called on, hence the copy of the constant case's text.
    const ModalBoxSeen seen = join(QString(c.buttons[1]).remove(QLatin1Char('&')));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text.toStdString(), c.text);
    EXPECT_EQ(seen.title.toStdString(), c.title);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.defaultButton, c.buttons[0]);
    EXPECT_EQ(folder.readFile("out.mpg"), "bbAAA");
}

// The French question has a no-break space before its question mark; an ordinary space there would
// fail the comparison. The texts are compared as UTF-8, which is what toStdString() gives.
INSTANTIATE_TEST_SUITE_P(
    Translations, TranslatedPrompt,
    ::testing::Values(PromptCase{"de",
                                 "Dateien verbunden als out.mpg. Ergebnis ansehen?",
                                 "Bestätigen",
                                 {QStringLiteral("&Ja"), QStringLiteral("&Nein")}},
                      PromptCase{"fr",
                                 "Fichiers fusionnés en out.mpg. Voir le résultat\u00a0?",
                                 "Confirmation",
                                 {QStringLiteral("&Oui"), QStringLiteral("&Non")}}),
    [](const auto& info) { return std::string(info.param.language); });

// An error message whose words are translated ends as its language ends a sentence, and only
// once.
TEST(TranslatedErrorBox, EndsWithTheLanguagesOwnFullStop) {
    // There is no fixture here, so the test loads and unloads the language itself.
    toolkit::LoadTranslations(QUILLECT_PROGRAM_NAME, QLocale(QStringLiteral("ja")));
    // In turn: a sentence without a stop gets the Japanese one, a sentence that has it gets no
    // second, and a message that mixes Latin letters, a number and Japanese words still ends the
    // Japanese way. "(21)" has no words at all and stays as it is.
    EXPECT_EQ(toolkit::ErrorBoxText("ファイルが見つかりません"), "ファイルが見つかりません。");
    EXPECT_EQ(toolkit::ErrorBoxText("ファイルが見つかりません。"), "ファイルが見つかりません。");
    EXPECT_EQ(toolkit::ErrorBoxText("I/O エラー 21"), "I/O エラー 21。");
    EXPECT_EQ(toolkit::ErrorBoxText("(21)"), "(21)");
    // Serves both as the cleanup and as the step to the last check, where the English message gets
    // an ordinary full stop.
    toolkit::UnloadTranslations();
    EXPECT_EQ(toolkit::ErrorBoxText("File not found"), "File not found.");
}

// A language added to the build's list runs through all of the suite's tests with no change here.
INSTANTIATE_TEST_SUITE_P(Translations, ShippedLanguage, ::testing::ValuesIn(shippedLanguages()),
                         languageName);
