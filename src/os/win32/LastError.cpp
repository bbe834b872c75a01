// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/LastError.h"

#include <memory>
#include <optional>
#include <string_view>

#include "os/win32/WideText.h"
#include "os/win32/WindowsHeaders.h"

namespace os {

namespace {

// The system allocates its message texts for the caller, to be freed so.
struct FreeLocal {
    void operator()(wchar_t* text) const { ::LocalFree(text); }
};

}  // namespace

int GetLastError() {
    return static_cast<int>(::GetLastError());
}

void SetLastError(int code) {
    ::SetLastError(static_cast<DWORD>(code));
}

namespace {

// The system's text for `code` in `language` (0: the user's), or nothing where it has none.
std::optional<std::string> ErrorText(int code, DWORD language) {
    wchar_t* allocated = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), language, reinterpret_cast<wchar_t*>(&allocated), 0,
        nullptr);
    const std::unique_ptr<wchar_t, FreeLocal> text(allocated);
    if (length == 0 || !text) {
        return std::nullopt;
    }
    std::wstring_view message(text.get(), length);
    // The system's texts end in a line break, which a message built around them must not keep.
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
        message.remove_suffix(1);
    }
    return win32::Utf8FromWide(message);
}

}  // namespace

std::string SystemErrorText(int code) {
    return ErrorText(code, 0).value_or("Unknown error " + std::to_string(code));
}

std::string UntranslatedSystemErrorText(int code) {
    // A system of another display language may lack the English texts; its own then serve.
    if (auto text = ErrorText(code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US))) {
        return *text;
    }
    return SystemErrorText(code);
}

}  // namespace os
