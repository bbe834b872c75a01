// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

namespace toolkit {

/// A message as the program keeps its texts (UTF-8 bytes), from a translated `format` whose
/// markers %1 to %9 are replaced by the arguments in that order. An argument goes in as the bytes
/// it is, so that a file name that is not valid UTF-8 comes out whole, and a marker inside an
/// argument ("%2.mpg") is never replaced in turn. A marker without an argument stays as written.
std::string FilledIn(const QString& format, std::initializer_list<std::string_view> arguments);

}  // namespace toolkit
