#include "os/ShellExecute.h"

#include "os/FileApi.h"

namespace {

constexpr int programShow = os::SW_SHOW;

}  // namespace

#include <windows.h>
// The shell's and COM's headers need <windows.h> before them.
#include <objbase.h>
#include <shellapi.h>

#include "os/win32/WideText.h"

static_assert(programShow == SW_SHOW);

namespace os {

int ShellExecuteA(void* ownerWindow, const char* operation, const char* file,
                  const char* parameters, const char* directory, int showCommand) {
    if (file == nullptr || *file == '\0') {
        return SE_ERR_NOASSOC;
    }
    // The absolute path, so that the name means the file in the current directory whatever the
    // associated program takes for its own current directory.
    const std::wstring document = win32::WideFromUtf8(GetFullPathNameA(file));
    const std::wstring verb = win32::WideFromUtf8(operation != nullptr ? operation : "");
    const std::wstring arguments = win32::WideFromUtf8(parameters != nullptr ? parameters : "");
    const std::wstring folder = win32::WideFromUtf8(directory != nullptr ? directory : "");
    // Shell extensions that open a document may be COM objects of a single-threaded apartment.
    const HRESULT com =
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const HINSTANCE result =
        ::ShellExecuteW(static_cast<HWND>(ownerWindow), verb.empty() ? nullptr : verb.c_str(),
                        document.c_str(), arguments.c_str(), folder.c_str(), showCommand);
    if (SUCCEEDED(com)) {
        ::CoUninitialize();
    }
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

}  // namespace os
