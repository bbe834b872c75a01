// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace testing_support {

/// The message of the `Error` that `act` raises, or "(no error)" when it raises none; an error
/// of any other class goes on and fails the test.
template <class Error>
std::string messageRaisedBy(const std::function<void()>& act) {
    try {
        act();
    } catch (const Error& error) {
        return error.Message();
    }
    return "(no error)";
}

}  // namespace testing_support
