// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/MessageText.h"

#include <vector>

#include "toolkit/ByteText.h"

namespace toolkit {

std::string FilledIn(const QString& format, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    const std::string bytes = BytesFromText(format);
    std::string message;
    message.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Just one digit is read, so "%10" is %1 followed by a "0"; "%0" and a "%" at the very end
        // are plain text.
        if (bytes[i] == '%' && i + 1 < bytes.size() && bytes[i + 1] >= '1' && bytes[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(bytes[i + 1] - '1');
            if (index < values.size()) {
                message += values[index];
                ++i;
                continue;
            }
        }
        // With one argument, "%2" has index 1, which is not below 1: its "%" is copied here and
        // its "2" in the next round.
        message += bytes[i];
    }
    return message;
}

}  // namespace toolkit
