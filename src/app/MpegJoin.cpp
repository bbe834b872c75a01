#include <memory>

#include "ProgramIdentity.h"
#include "app/Mpeg.h"
#include "app/ShellOpen.h"
#include "os/FileApi.h"
#include "os/FileHandle.h"
#include "os/FileIdentity.h"
#include "os/ReplacementFile.h"
#include "os/ShellExecute.h"
#include "toolkit/Exception.h"
#include "toolkit/MessageDlg.h"

namespace {

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Ends the join with the system's reason; the error box shows it once everything the join had
// open is closed and its temporary output removed.
[[noreturn]] void FailJoin(const char* what, const std::string& name) {
    throw toolkit::Exception(std::string(what) + " " + Quoted(name) + ": " +
                             os::SystemErrorText(os::GetLastError()));
}

// An input is closed on every path out of its copy loop.
os::FileHandle OpenInput(const std::string& name) {
    return os::FileHandle(os::CreateFileA(name, os::GENERIC_READ, os::FILE_SHARE_READ, nullptr,
                                          os::OPEN_EXISTING, os::FILE_ATTRIBUTE_NORMAL,
                                          os::NoFile));
}

// A join that fails leaves the bar empty; one that completes resets it after the prompt.
class EmptyBarOnFailure {
  public:
    explicit EmptyBarOnFailure(toolkit::TProgressBar* bar) : bar_(bar) {}
    ~EmptyBarOnFailure() {
        if (bar_ != nullptr) {
            bar_->SetPosition(0);
        }
    }
    EmptyBarOnFailure(const EmptyBarOnFailure&) = delete;
    EmptyBarOnFailure& operator=(const EmptyBarOnFailure&) = delete;

    void Complete() { bar_ = nullptr; }

  private:
    toolkit::TProgressBar* bar_;
};

}  // namespace

void TForm1::AnimateProgress(short count) {
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(count);
    ProgressBar1->SetStep(1);
    for (short step = 0; step < count; ++step) {
        ProgressBar1->StepIt();
    }
}

void TForm1::Button2Click(TObject*) {
    const std::string destination = Edit1->TextBytes();
    const std::string outputName = destination + ".mpg";
    if (destination.empty()) {
        return;
    }
    const int count = ListBox1->Items()->Count();
    // Where the current directory has been removed, the output is written nowhere else.
    const std::string outputPath = os::GetFullPathNameA(outputName);
    if (outputPath.empty()) {
        FailJoin("Cannot create", outputName);
    }
    for (int index = 0; index < count; ++index) {
        if (os::IsSameFile(outputPath, ListBox1->Items()->Strings(index))) {
            throw toolkit::Exception(Quoted(outputName) +
                                     " is in the join list; choose another destination name");
        }
    }

    EmptyBarOnFailure bar(ProgressBar1);
    os::ReplacementFile output(QUILLECT_TEMPORARY_PREFIX);
    if (!output.Create(outputPath)) {
        FailJoin("Cannot create", outputName);
    }
    AnimateProgress(1000);
    if (count > 0) {
        const auto buffer = std::make_unique<char[]>(CopyBufferSize);
        for (int index = 0; index < count; ++index) {
            const std::string entry = ListBox1->Items()->Strings(index);
            const os::FileHandle input = OpenInput(entry);
            if (!input.Valid()) {
                FailJoin("Cannot open", entry);
            }
            // Only end of file ends an entry: a short read is just a smaller piece.
            for (;;) {
                const int bytesRead = os::ReadFile(input.Get(), buffer.get(), CopyBufferSize);
                if (bytesRead < 0) {
                    FailJoin("Cannot read", entry);
                }
                if (bytesRead == 0) {
                    break;
                }
                if (!os::WriteFile(output.Handle(), buffer.get(), bytesRead)) {
                    FailJoin("Cannot write", outputName);
                }
            }
        }
    }
    if (!output.Close()) {
        FailJoin("Cannot write", outputName);
    }
    if (!output.Commit()) {
        FailJoin("Cannot create", outputName);
    }
    bar.Complete();

    FileListBox1->RereadFolder();
    if (toolkit::MessageDlg("Files Merged as " + outputName + ". View Result?",
                            toolkit::TMsgDlgType::mtConfirmation, toolkit::mbYes | toolkit::mbNo,
                            0) == toolkit::mrYes) {
        ShellOpenFile(outputName, "", "", os::SW_SHOW);
    }
    ProgressBar1->SetPosition(0);
}
