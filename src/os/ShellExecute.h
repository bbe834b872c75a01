#pragma once

// Opening a document with the application the desktop associates with its type.

#include <QUrl>
#include <string>

namespace os {

inline constexpr int SW_SHOW = 5;

/// The file URL of `path`: resolved against the current directory when relative, with every
/// byte of the name kept, so that no name can be read as an option or a web address.
QUrl FileUrlForPath(const std::string& path);

/// Hands `file` to the desktop's default action for its type, without waiting and without a
/// shell. The owner window, operation, parameters, directory and show mode are accepted for the
/// callers' sake; the desktop here takes only the document. Returns a value above 32 when the
/// desktop took the request.
int ShellExecuteA(void* ownerWindow, const char* operation, const char* file,
                  const char* parameters, const char* directory, int showCommand);

}  // namespace os
