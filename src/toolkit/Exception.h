// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

/// An error raised by a toolkit operation; the application object shows its message.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

/// A list position outside the list.
class EListError : public Exception {
  public:
    using Exception::Exception;
};

/// A failure of the file system while browsing, carrying the error code it maps to.
class EInOutError : public Exception {
  public:
    explicit EInOutError(int errorCode);
    int ErrorCode() const { return errorCode_; }

  private:
    int errorCode_;
};

/// The message of an I/O error code: the known codes by name, any other as "I/O error N".
std::string InOutErrorMessage(int errorCode);

/// The I/O error that the last failed system call of this thread stands for.
EInOutError LastInOutError();

}  // namespace toolkit
