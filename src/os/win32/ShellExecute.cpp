// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/ShellExecute.h"

#include "os/FileApi.h"
#include "os/win32/ShellOpener.h"
#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

// Shell extensions that open a document may be COM objects of a single-threaded apartment: this
// thread is in one while the object lives.
class ComApartment {
  public:
    ComApartment()
        : entered_(SUCCEEDED(
              ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment() {
        if (entered_) {
            ::CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    const bool entered_;
};

int OpenWithTheShell(void* ownerWindow, const std::wstring& operation, const std::wstring& file,
                     const std::wstring& parameters, const std::wstring& directory,
                     int showCommand) {
    const ComApartment apartment;
    const HINSTANCE result = ::ShellExecuteW(
        static_cast<HWND>(ownerWindow), operation.empty() ? nullptr : operation.c_str(),
        file.c_str(), parameters.c_str(), directory.c_str(), showCommand);
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

}  // namespace

win32::ShellOpener& win32::ShellOpenerInForce() {
    static ShellOpener opener = OpenWithTheShell;
    return opener;
}

int ShellExecuteA(void* ownerWindow, const char* operation, const char* file,
                  const char* parameters, const char* directory, int showCommand) {
    if (file == nullptr || *file == '\0') {
        return SE_ERR_NOASSOC;
    }
    // The absolute path, so that the name means the file in the current directory whatever the
    // associated program takes for its own current directory.
    return win32::ShellOpenerInForce()(
        ownerWindow, win32::WideFromUtf8(operation != nullptr ? operation : ""),
        win32::WideFromUtf8(GetFullPathNameA(file)),
        win32::WideFromUtf8(parameters != nullptr ? parameters : ""),
        win32::WideFromUtf8(directory != nullptr ? directory : ""), showCommand);
}

}  // namespace os
