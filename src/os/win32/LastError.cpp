#include "os/LastError.h"

#include <windows.h>

#include <string_view>

#include "os/win32/WideText.h"

namespace os {

int GetLastError() {
    return static_cast<int>(::GetLastError());
}

void SetLastError(int code) {
    ::SetLastError(static_cast<DWORD>(code));
}

std::string SystemErrorText(int code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr) {
        return "Unknown error " + std::to_string(code);
    }
    std::wstring_view message(text, length);
    // The system's texts end in a line break, which a message built around them must not keep.
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
        message.remove_suffix(1);
    }
    std::string result = win32::Utf8FromWide(message);
    ::LocalFree(text);
    return result;
}

}  // namespace os
