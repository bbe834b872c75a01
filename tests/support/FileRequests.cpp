// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FileRequests.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

// Opens files through the layer under test and moves data in requests of chosen sizes. Both loops
// cycle through `requests` by turn, so the list must not be empty.
os::File openForReading(const std::string& name) {
    return os::CreateFileA(name, os::GENERIC_READ, os::FILE_SHARE_READ, nullptr, os::OPEN_EXISTING,
                           os::FILE_ATTRIBUTE_NORMAL, os::NoFile);
}

os::File createForWriting(const std::string& name) {
    return createForWriting(name, os::CREATE_ALWAYS);
}

os::File createForWriting(const std::string& name, std::uint32_t creation) {
    return os::CreateFileA(name, os::GENERIC_READ | os::GENERIC_WRITE, 0, nullptr, creation,
                           os::FILE_ATTRIBUTE_NORMAL, os::NoFile);
}

std::size_t writeInRequests(os::File file, const std::string& data,
                            const std::vector<std::size_t>& requests) {
    std::size_t at = 0;
    for (std::size_t turn = 0; at < data.size(); ++turn) {
        // The last piece is cut to what remains: 10 bytes in requests of 3 and 5 go out as 3, 5
        // and 2.
        const std::size_t piece = std::min(requests[turn % requests.size()], data.size() - at);
        if (!os::WriteFile(file, data.data() + at, static_cast<int>(piece))) {
            // Counts only the requests that succeeded before this one.
            return at;
        }
        at += piece;
    }
    return at;
}

std::string readInRequests(os::File file, const std::vector<std::size_t>& requests) {
    std::string result;
    // Sized for the largest request, so one buffer serves every turn.
    std::vector<char> buffer(*std::max_element(requests.begin(), requests.end()));
    for (std::size_t turn = 0;; ++turn) {
        const int n =
            os::ReadFile(file, buffer.data(), static_cast<int>(requests[turn % requests.size()]));
        EXPECT_GE(n, 0);
        // EXPECT_GE records a failure but does not stop the loop; this ends it on an error as well
        // as at the end of the file.
        if (n <= 0) {
            return result;
        }
        result.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

}  // namespace testing_support
