// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <string>
#include <vector>

#include "app/JoinFiles.h"
#include "app/Mpeg.h"
#include "app/ShellOpen.h"
#include "os/ShellExecute.h"
#include "toolkit/Exception.h"
#include "toolkit/MessageDlg.h"
#include "toolkit/MessageText.h"
#include "toolkit/Translations.h"

namespace {

//: An input of the join could not be opened: %1 is its name, %2 the system's reason.
const char* const CannotOpen = QT_TRANSLATE_NOOP("TForm1", "Cannot open \"%1\": %2");
//: An input of the join could not be read to its end: %1 is its name, %2 the system's reason.
const char* const CannotRead = QT_TRANSLATE_NOOP("TForm1", "Cannot read \"%1\": %2");
//: The join's output could not be written: %1 is its name, %2 the system's reason.
const char* const CannotWrite = QT_TRANSLATE_NOOP("TForm1", "Cannot write \"%1\": %2");
//: The join's output could not be created: %1 is its name, %2 the system's reason.
const char* const CannotCreate = QT_TRANSLATE_NOOP("TForm1", "Cannot create \"%1\": %2");

// Ends the join with the system's reason; the error box shows it once everything the join had
// open is closed and its temporary output removed. `what` is a translatable message with the
// name for %1 and the reason for %2.
[[noreturn]] void FailJoin(const char* what, const std::string& name, int reason) {
    throw toolkit::Exception(toolkit::FilledIn(QCoreApplication::translate("TForm1", what),
                                               {name, toolkit::SystemReason(reason)}));
}

[[noreturn]] void FailJoin(const JoinError& failure, const std::string& outputName) {
    switch (failure.step) {
        case JoinStep::OutputIsAnEntry:
            //: %1 is the output's name, which is also an entry of the join list.
            throw toolkit::Exception(toolkit::FilledIn(
                TForm1::tr("\"%1\" is in the join list; choose another destination name"),
                {outputName}));
        case JoinStep::OpenEntry:
            FailJoin(CannotOpen, failure.entry, failure.reason);
        case JoinStep::ReadEntry:
            FailJoin(CannotRead, failure.entry, failure.reason);
        case JoinStep::WriteOutput:
            FailJoin(CannotWrite, outputName, failure.reason);
        case JoinStep::CreateOutput:
            break;
    }
    FailJoin(CannotCreate, outputName, failure.reason);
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
    const std::string outputName = OutputName(destination);
    if (destination.empty()) {
        return;
    }
    const int count = ListBox1->Items()->Count();
    std::vector<std::string> entries;
    entries.reserve(count);
    for (int index = 0; index < count; ++index) {
        entries.push_back(ListBox1->Items()->Strings(index));
    }

    EmptyBarOnFailure bar(ProgressBar1);
    // The bar is full before the first byte is copied, and stays so while the copy runs.
    if (const auto failure = JoinFiles(entries, outputName, [this] { AnimateProgress(1000); })) {
        FailJoin(*failure, outputName);
    }
    bar.Complete();

    FileListBox1->RereadFolder();
    //: The completion prompt: %1 is the output's name, as typed with ".mpg" appended.
    if (toolkit::MessageDlg(toolkit::FilledIn(tr("Files Merged as %1. View Result?"), {outputName}),
                            toolkit::TMsgDlgType::mtConfirmation, toolkit::mbYes | toolkit::mbNo,
                            0) == toolkit::mrYes) {
        ShellOpenFile(outputName, "", "", os::SW_SHOW);
    }
    ProgressBar1->SetPosition(0);
}
