// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <vector>

#include "app/JoinFiles.h"
#include "app/Mpeg.h"
#include "app/ShellOpen.h"
#include "os/FileApi.h"
#include "os/FileIdentity.h"
#include "os/ShellExecute.h"
#include "toolkit/Exception.h"
#include "toolkit/MessageDlg.h"

namespace {

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// Ends the join with the system's reason; the error box shows it once everything the join had
// open is closed and its temporary output removed.
[[noreturn]] void FailJoin(const char* what, const std::string& name, int reason) {
    throw toolkit::Exception(std::string(what) + " " + Quoted(name) + ": " +
                             os::SystemErrorText(reason));
}

[[noreturn]] void FailJoin(const JoinError& failure, const std::string& outputName) {
    switch (failure.step) {
        case JoinStep::OpenEntry:
            FailJoin("Cannot open", failure.entry, failure.reason);
        case JoinStep::ReadEntry:
            FailJoin("Cannot read", failure.entry, failure.reason);
        case JoinStep::WriteOutput:
            FailJoin("Cannot write", outputName, failure.reason);
        case JoinStep::CreateOutput:
            break;
    }
    FailJoin("Cannot create", outputName, failure.reason);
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
    std::vector<std::string> entries;
    entries.reserve(count);
    for (int index = 0; index < count; ++index) {
        entries.push_back(ListBox1->Items()->Strings(index));
    }
    // Where the current directory has been removed, the output is written nowhere else.
    const std::string outputPath = os::GetFullPathNameA(outputName);
    if (outputPath.empty()) {
        FailJoin("Cannot create", outputName, os::GetLastError());
    }
    for (const std::string& entry : entries) {
        if (os::IsSameFile(outputPath, entry)) {
            throw toolkit::Exception(Quoted(outputName) +
                                     " is in the join list; choose another destination name");
        }
    }

    EmptyBarOnFailure bar(ProgressBar1);
    // The bar is full before the first byte is copied, and stays so while the copy runs.
    if (const auto failure = JoinFiles(entries, outputPath, [this] { AnimateProgress(1000); })) {
        FailJoin(*failure, outputName);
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
