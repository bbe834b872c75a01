// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The join on Windows: other programs' opens are refused by the system itself, names are the
// system's UTF-16 ones, and one file is one file whatever the letter case of its name.
#include "os/FileApi.h"
#include "support/app/MainWindow.h"
#include "support/toolkit/MessageBoxes.h"

// After the headers whose names the macros of <windows.h> would replace.
#include "os/win32/UniqueHandle.h"

using testing_support::errorBoxFor;
using testing_support::isErrorBox;

namespace {

std::wstring Wide(const std::string& utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                              static_cast<int>(wide.size()))));
    return wide;
}

std::wstring InFolder(const testing_support::TemporaryFolder& folder, const std::string& name) {
    return Wide(folder.path() + "\\" + name);
}

// Another program's open of a file in the folder, closed with the object.
class HeldByAnotherProgram {
  public:
    HeldByAnotherProgram(const std::wstring& path, DWORD access, DWORD share)
        : file_(::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}

    bool IsHeld() const { return file_.Valid(); }

  private:
    os::win32::UniqueHandle file_;
};

bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

TEST_F(MainWindow, AnEntryAnotherProgramHoldsUnsharedIsReportedInTheSystemsWords) {
    restartWith({{"a.mpg", "A"}, {"b.mpg", "B"}});
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("out");
    const HeldByAnotherProgram holder(InFolder(folder, "b.mpg"), GENERIC_READ, 0);
    ASSERT_TRUE(holder.IsHeld());
    EXPECT_TRUE(
        isErrorBox(errorBoxFor([&] { click(Form1->Button2); }),
                   "Cannot open \"b.mpg\": " + os::SystemErrorText(ERROR_SHARING_VIOLATION)));
    EXPECT_FALSE(Exists(InFolder(folder, "out.mpg"))) << "no output from a failed join";
    EXPECT_EQ(texts(Form1->FileListBox1),
              (QStringList{QStringLiteral("a.mpg"), QStringLiteral("b.mpg")}))
        << "nothing left behind";
}

TEST_F(MainWindow, AnOutputAnotherProgramReadsIsNotReplaced) {
    restartWith({{"a.mpg", "A"}, {"out.mpg", "earlier"}});
    addFile("a.mpg");
    typeDestination("out");
    const HeldByAnotherProgram reader(InFolder(folder, "out.mpg"), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.IsHeld());
    EXPECT_TRUE(
        isErrorBox(errorBoxFor([&] { click(Form1->Button2); }),
                   "Cannot create \"out.mpg\": " + os::SystemErrorText(ERROR_SHARING_VIOLATION)));
    EXPECT_EQ(folder.readFile("out.mpg"), "earlier");
}

// File names do not tell letter case apart, and a hard link is the same file under another name:
// joining either into the output would empty the entry before it is read.
TEST_F(MainWindow, AnOutputThatIsAnEntryUnderAnyNameIsRefused) {
    restartWith({{"Out.MPG", "entry"}});
    ASSERT_TRUE(::CreateHardLinkW(InFolder(folder, "alias.mpg").c_str(),
                                  InFolder(folder, "Out.MPG").c_str(), nullptr));
    restartWith({});
    for (const char* entry : {"Out.MPG", "alias.mpg"}) {
        SCOPED_TRACE(entry);
        addFile(entry);
        typeDestination("out");
        EXPECT_TRUE(
            isErrorBox(errorBoxFor([&] { click(Form1->Button2); }),
                       "\"out.mpg\" is in the join list; choose another destination name."));
        EXPECT_EQ(folder.readFile("Out.MPG"), "entry");
        click(Form1->Button4);
        Form1->Edit1->clear();
    }
}

TEST_F(MainWindow, JoinsFilesNamedOutsideTheAnsiCodePageIntoOneSoNamed) {
    const std::string first = "клип.mpg";
    const std::string second = "映画.mpg";
    for (const auto& [name, content] :
         {std::pair{first, std::string("first")}, std::pair{second, std::string("second")}}) {
        const HANDLE file = ::CreateFileW(InFolder(folder, name).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        ASSERT_TRUE(::WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written,
                                nullptr));
        ::CloseHandle(file);
    }
    restartWith({});
    addFile(first);
    addFile(second);
    // Qt Test types only ASCII by key; these letters come as the text of their key events.
    for (const QChar letter : QStringLiteral("итог")) {
        QTest::sendKeyEvent(QTest::Click, Form1->Edit1, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
    }
    EXPECT_TRUE(join().shown);
    const HANDLE output = ::CreateFileW(InFolder(folder, "итог.mpg").c_str(), GENERIC_READ,
                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(output, INVALID_HANDLE_VALUE);
    char content[32] = {};
    DWORD read = 0;
    ::ReadFile(output, content, sizeof content, &read, nullptr);
    ::CloseHandle(output);
    EXPECT_EQ(std::string(content, read), "firstsecond");
    EXPECT_TRUE(texts(Form1->FileListBox1).contains(QStringLiteral("итог.mpg")));
}
