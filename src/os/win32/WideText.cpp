// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/win32/WideText.h"

#include "os/Utf8.h"
#include "os/win32/WindowsHeaders.h"

namespace os::win32 {

namespace {

// Converts text between UTF-8 and UTF-16. Each direction asks the system's strict conversion for
// the length first, then fills a string of that size; when the system refuses the text, a
// hand-written conversion takes over. That one lets lone surrogates through both ways, while bytes
// that form no character become U+FFFD and cannot be recovered.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The slow way, taken only for text the system's conversion refuses: UTF-16 with unpaired
// surrogates, or UTF-8 that carries them.
std::string EncodeKeepingSurrogates(std::wstring_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned unit = text[i];
        const unsigned next = i + 1 < text.size() ? text[i + 1] : 0;
        // A high unit followed by a low one is one character: D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200 = 0x1F600. A high unit at the very end sees 0 as its next and counts as unpaired.
        if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            os::AppendUtf8(result, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            ++i;
        } else {
            os::AppendUtf8(result, unit);
        }
    }
    return result;
}

std::wstring DecodeKeepingSurrogates(std::string_view text) {
    std::wstring result;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        // A stray continuation byte has length 0, and a sequence cut off by the end of the text
        // fails here, before the loop could read past it.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            valid = IsContinuation(byte);
            code = (code << 6) | (byte & 0x3F);
        }
        // The least code each length may carry, indexed by length, refuses overlong forms: C0 80
        // decodes to 0, below 0x80. Surrogates are deliberately not refused: ED A0 80 gives
        // 0xD800.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && code >= smallest[length] && code <= 0x10FFFF;
        if (!valid) {
            result += L'\xFFFD';
            // Only one byte is skipped, so that good text after a broken sequence survives: E2 82
            // 41 gives two U+FFFD and then A.
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            result += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            result += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            result += static_cast<wchar_t>(code);
        }
        i += length;
    }
    return result;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // The flag makes invalid bytes fail the call instead of being replaced, which is what leads to
    // the fallback. As the size is passed, the length counts no terminator.
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) {
        return DecodeKeepingSurrogates(text);
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size,
                                             nullptr, 0, nullptr, nullptr);
    // An unpaired surrogate anywhere sends the whole text, not just that unit, through the slow
    // way.
    if (length <= 0) {
        return EncodeKeepingSurrogates(text);
    }
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, narrow.data(), length,
                          nullptr, nullptr);
    return narrow;
}

}  // namespace os::win32
