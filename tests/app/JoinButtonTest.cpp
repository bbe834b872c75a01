// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The join through the window, on every system: the output's bytes in list order, the completion
// prompt and the bar around it, and the failures it reports.
#include <filesystem>

#include "app/JoinFiles.h"
#include "app/Mpeg.h"
#include "support/PatternedBytes.h"
#include "support/SystemReasons.h"
#include "support/app/JoinCases.h"
#include "support/app/MainWindow.h"
#include "support/toolkit/MessageBoxes.h"

using testing_support::isConfirmation;
using testing_support::ModalBox;
using testing_support::ModalBoxSeen;
using testing_support::patternedBytes;
using testing_support::reasonFor;
using testing_support::SystemFailure;

// Drives joins through the main window and checks the files, prompts, bar positions and opened
// URLs that result. A test puts input files in the folder, adds entries to the join list, types a
// destination without its extension, and answers the modal box that follows the join. JoinBytes
// and JoinFailure run one body over a table of cases; the MainWindow tests each follow one
// behaviour.
TEST_P(JoinBytes, TheOutputIsTheEntriesBytesInListOrder) {
    const JoinCase& c = GetParam();
    // The files are written while the window is stopped, so that they are there when start brings
    // it up again.
    stop();
    std::string expected;
    for (const auto& [name, content] : c.files) {
        folder.writeFile(name, content);
    }
    start();
    for (const std::string& entry : c.entries) {
        addFile(entry);
        // Looks each entry up by name, so a repeated one adds its bytes again: a.mpg, b.mpg, a.mpg
        // expects "AAAAbbAAAA".
        for (const auto& [name, content] : c.files) {
            if (name == entry) {
                expected += content;
            }
        }
    }
    typeDestination("out");
    const ModalBoxSeen seen = join();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(folder.readFile("out.mpg"), expected);
}

// The block_sizes case joins a file of exactly CopyBufferSize bytes, one a byte longer and one of
// a single byte, so that full and partial blocks meet. The large case adds a file of 3145745 bytes
// twice and expects 6291490.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinBytes,
    ::testing::Values(
        JoinCase{"repeats", {{"a.mpg", "AAAA"}, {"b.mpg", "bb"}}, {"a.mpg", "b.mpg", "a.mpg"}},
        JoinCase{"zero_length_between",
                 {{"a.mpg", "first"}, {"empty.mpg", ""}, {"c.mpg", "last"}},
                 {"a.mpg", "empty.mpg", "c.mpg"}},
        JoinCase{"block_sizes",
                 {{"x.mpg", patternedBytes(CopyBufferSize, 1)},
                  {"y.mpg", patternedBytes(CopyBufferSize + 1, 2)},
                  {"z.mpg", patternedBytes(1, 3)}},
                 {"x.mpg", "y.mpg", "z.mpg"}},
        JoinCase{"large",
                 {{"big.mpg", patternedBytes(3 * 1024 * 1024 + 17, 4)}},
                 {"big.mpg", "big.mpg"}}),
    [](const auto& info) { return std::string(info.param.what); });

// Nothing is added to the join list, and out.mpg has bytes beforehand, so an output left untouched
// would still read "earlier".
TEST_F(MainWindow, AnEmptyJoinListGivesAnEmptyOutputReplacingAnEarlierOne) {
    restartWith({{"out.mpg", "earlier"}});
    typeDestination("out");
    click(Form1->Button3);  // no file selected: Join is enabled all the same
    ASSERT_TRUE(Form1->Button2->isEnabled());
    const ModalBoxSeen seen = join();
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(folder.readFile("out.mpg"), "");
}

TEST_F(MainWindow, TheCompletionPromptAsksToViewTheOutputByItsName) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("clip.mpg");
    // Stays -1 if the callback never runs, which cannot be mistaken for a position of the bar.
    int positionWhileOpen = -1;
    ModalBox box(QStringLiteral("No"));
    box.whileOpen([&] { positionWhileOpen = Form1->ProgressBar1->Position(); });
    click(Form1->Button2);
    // The extension is appended even to a name that has it: clip.mpg becomes clip.mpg.mpg.
    EXPECT_TRUE(isConfirmation(box.seen(), "Files Merged as clip.mpg.mpg. View Result?"));
    // The bar stands full while the prompt is open and goes back to 0 once it is answered, but Max
    // keeps the 1000 of the join.
    EXPECT_EQ(positionWhileOpen, 1000);
    EXPECT_EQ(Form1->ProgressBar1->Max(), 1000);
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    EXPECT_EQ(folder.readFile("clip.mpg.mpg"), "A");
    EXPECT_TRUE(opened.urls.isEmpty());
    // The new file is listed, nothing selected.
    EXPECT_EQ(texts(Form1->FileListBox1),
              (QStringList{QStringLiteral("a.mpg"), QStringLiteral("clip.mpg.mpg")}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
}

TEST_F(MainWindow, OnlyYesOpensTheResult) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("out");
    // Escape and the close box must count as No; the URL list is checked after these two and the
    // explicit No.
    for (auto answer : {ModalBox::Answer::EscapeKey, ModalBox::Answer::CloseBox}) {
        ModalBox box(QString(), answer);
        click(Form1->Button2);
        EXPECT_TRUE(box.seen().shown);
        EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    }
    EXPECT_TRUE(join(QStringLiteral("No")).shown);
    EXPECT_TRUE(opened.urls.isEmpty());

    EXPECT_TRUE(join(QStringLiteral("Yes")).shown);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0],
              QUrl::fromLocalFile(QString::fromStdString(folder.path() + "/out.mpg")));
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
}

// Names longer than any fixed buffer reach the file system and the desktop whole.
TEST_F(MainWindow, LongNamesArePassedWhole) {
    std::string longName(200, 'x');
    // The entry's name is 200 + 4 = 204 characters long, and the output's is 150 + 4 = 154 with
    // its extension.
    longName += ".mpg";
    restartWith({{longName, "long"}});
    addFile(longName);
    const QString destination(150, u'd');
    typeDestination(destination);
    selectJoinEntry(0);
    // Opens the selected join entry, which gives the first URL; the Yes to the prompt gives the
    // second.
    click(Form1->Button5);
    const ModalBoxSeen seen = join(QStringLiteral("Yes"));
    EXPECT_EQ(seen.text, QStringLiteral("Files Merged as ") + destination +
                             QStringLiteral(".mpg. View Result?"));
    EXPECT_EQ(folder.readFile(destination.toStdString() + ".mpg"), "long");
    ASSERT_EQ(opened.urls.size(), 2);
    EXPECT_EQ(opened.urls[0].fileName().toStdString(), longName);
    EXPECT_EQ(opened.urls[1].fileName(), destination + QStringLiteral(".mpg"));
}

TEST_F(MainWindow, EnterAnswersYes) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("out");
    // Names no button: Enter goes to the default one, and the one opened URL shows that this is
    // Yes.
    ModalBox enter(QString(), ModalBox::Answer::EnterKey);
    click(Form1->Button2);
    ASSERT_TRUE(enter.seen().shown);
    EXPECT_EQ(opened.urls.size(), 1);
}

TEST_F(MainWindow, AnEmptyDestinationTouchesNothing) {
    // An empty destination with the extension appended would be ".mpg", so a file of that name
    // shows whether a join wrote there.
    restartWith({{"a.mpg", "A"}, {".mpg", "earlier"}});
    addFile("a.mpg");
    ModalBox box(QStringLiteral("No"));
    // Calling the handler directly runs it whether or not the button is enabled.
    Form1->Button2Click(Form1->Button2);
    // Keeps the event loop running for a while, so that a box raised late is noticed too.
    QTest::qWait(50);
    EXPECT_FALSE(box.seen().shown);
    EXPECT_EQ(folder.readFile(".mpg"), "earlier");
    // The bar starts with a Max of 100, and a completed join leaves 1000, so 100 shows that no
    // sweep was set up.
    EXPECT_EQ(Form1->ProgressBar1->Max(), 100);
}

TEST_F(MainWindow, TwoJoinsInARowEachSweepTheBarFromEmpty) {
    restartWith({{"a.mpg", "A"}});
    addFile("a.mpg");
    typeDestination("out");
    for (int round = 0; round < 2; ++round) {
        int positionWhileOpen = -1;
        ModalBox box(QStringLiteral("No"));
        box.whileOpen([&] { positionWhileOpen = Form1->ProgressBar1->Position(); });
        click(Form1->Button2);
        EXPECT_EQ(positionWhileOpen, 1000);
        EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    }
}

TEST_F(MainWindow, EntriesResolveInTheFolderShownAtJoinTime) {
    restartWith({{"a.mpg", "from here"}});
    addFile("a.mpg");
    typeDestination("out");
    // Overwrites the file after it was added, so an output made from bytes kept since then would
    // not match.
    folder.writeFile("a.mpg", "changed since it was added");
    join();
    EXPECT_EQ(folder.readFile("out.mpg"), "changed since it was added");
}

TEST_F(MainWindow, TheSampleFilesJoin) {
    const std::string samples = QUILLECT_SAMPLES_DIR;
    const std::vector<std::string> names{"a.mpg", "b.mpg", "c.mpeg"};
    for (const std::string& name : names) {
        if (!std::filesystem::is_regular_file(samples + "/" + name)) {
            GTEST_SKIP() << "the sample files are not at " << samples;
        }
    }
    std::string expected;
    stop();
    for (const std::string& name : names) {
        folder.writeFile(name, folder.readFile(samples + "/" + name));
    }
    start();
    // Added out of name order, so that a join in the folder's sorted order would fail.
    for (const std::string name : {"c.mpeg", "a.mpg", "b.mpg"}) {
        addFile(name);
        expected += folder.readFile(name);
    }
    typeDestination("joined");
    join();
    EXPECT_EQ(folder.readFile("joined.mpg"), expected);
}

TEST_P(JoinFailure, IsReportedAndLosesNothing) {
    prepare();
    expectReportedAndNothingLost([&] { return join(QStringLiteral("OK")); });
}

// Expected texts take the system's part from reasonFor, as its wording differs between platforms;
// the last case expects a message without a system reason. A null step means the case changes
// nothing more in the folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinFailure,
    ::testing::Values(
        JoinFailureCase{"missing_entry",
                        "out",
                        {"a.mpg", "b.mpg"},
                        [](auto&) { std::filesystem::remove("b.mpg"); },
                        "Cannot open \"b.mpg\": " + reasonFor(SystemFailure::FileNotFound)},
        JoinFailureCase{"entry_became_a_folder",
                        "out",
                        {"b.mpg"},
                        [](auto&) {
                            // The bare name resolves in the current directory, which the file list
                            // keeps at its folder. The file has to go first, since
                            // create_directory does not replace one.
                            std::filesystem::remove("b.mpg");
                            std::filesystem::create_directory("b.mpg");
                        },
                        "Cannot open \"b.mpg\": " + reasonFor(SystemFailure::IsAFolder)},
        JoinFailureCase{
            "output_folder_missing",
            "nowhere/out",
            {"a.mpg"},
            nullptr,
            "Cannot create \"nowhere/out.mpg\": " + reasonFor(SystemFailure::FolderNotFound)},
        JoinFailureCase{"output_is_a_folder",
                        "dir",
                        {"a.mpg"},
                        nullptr,
                        "Cannot create \"dir.mpg\": " + reasonFor(SystemFailure::IsAFolder)},
        JoinFailureCase{"output_is_an_entry",
                        "out",
                        {"a.mpg", "out.mpg"},
                        nullptr,
                        "\"out.mpg\" is in the join list; choose another destination name."}),
    [](const auto& info) { return std::string(info.param.what); });
