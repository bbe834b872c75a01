// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "OsLayer.h"
#include "TestFolder.h"

using win32_testing::TestFolder;

namespace {

constexpr wchar_t extension[] = L".quillect-test";
constexpr wchar_t programId[] = L"Quillect.TestRecorder";

std::wstring RecorderPath() {
    std::wstring self(32768, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return self.substr(0, self.rfind(L'\\') + 1) + L"quillect_open_recorder.exe";
}

bool SetDefaultValue(const std::wstring& key, const std::wstring& value) {
    return ::RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                             static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
           ERROR_SUCCESS;
}

// Documents of the test's own type open with the recorder, for as long as this lives.
class RecorderAssociation {
  public:
    RecorderAssociation() {
        registered_ = SetDefaultValue(extension, programId) &&
                      SetDefaultValue(std::wstring(programId) + L"\\shell\\open\\command",
                                      L"\"" + RecorderPath() + L"\" \"%1\"");
    }
    ~RecorderAssociation() {
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, extension);
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, programId);
    }
    RecorderAssociation(const RecorderAssociation&) = delete;
    RecorderAssociation& operator=(const RecorderAssociation&) = delete;

    bool registered() const { return registered_; }

  private:
    bool registered_ = false;
};

// What the recorder wrote, once it is there; empty after a wait that a started program would
// not need.
std::string AwaitRecord(const TestFolder& folder) {
    for (int tries = 0; tries < 300; ++tries) {
        if (win32_testing::AttributesOf(folder.LongPath(L"record.txt")) !=
            INVALID_FILE_ATTRIBUTES) {
            return folder.ReadFile(L"record.txt");
        }
        ::Sleep(100);
    }
    return {};
}

}  // namespace

TEST(ShellExecute, HandsTheDocumentsAbsolutePathToItsProgramToBeShown) {
    TestFolder folder;
    RecorderAssociation association;
    ASSERT_TRUE(association.registered());
    ASSERT_TRUE(::SetEnvironmentVariableW(L"QUILLECT_OPEN_RECORD",
                                          (folder.widePath() + L"\\record.txt").c_str()));
    const std::wstring document = std::wstring(L"\u043a\u043b\u0438\u043f") + extension;
    folder.WriteFile(document, "");

    // A bare name means the file in the current directory, as it stands at the call.
    EXPECT_GT(
        os::ShellExecuteA(nullptr, nullptr, win32_testing::Utf8(document).c_str(), "", "", SW_SHOW),
        32);
    EXPECT_EQ(AwaitRecord(folder), folder.path() + "\\" + win32_testing::Utf8(document) + "\n" +
                                       std::to_string(SW_SHOW) + "\n");
}

// The shell itself refuses a document that is not there.
TEST(ShellExecute, ADocumentThatIsNotThereIsRefused) {
    TestFolder folder;
    EXPECT_LE(os::ShellExecuteA(nullptr, nullptr, "missing.mpg", "", "", SW_SHOW), 32);
}
