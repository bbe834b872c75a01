#include "app/ShellOpen.h"

#include "os/ShellExecute.h"
#include "toolkit/TApplication.h"
#include "toolkit/TForm.h"

// The strings go to the desktop whole: a name is never cut to a fixed length.
void ShellOpenFile(const std::string& name, const std::string& parameters,
                   const std::string& directory, int showMode) {
    toolkit::TForm* owner = toolkit::Application ? toolkit::Application->MainForm() : nullptr;
    void* ownerWindow = owner ? reinterpret_cast<void*>(owner->winId()) : nullptr;
    os::ShellExecuteA(ownerWindow, nullptr, name.c_str(), parameters.c_str(), directory.c_str(),
                      showMode);
}
