#pragma once

#include <string>

/// Asks the desktop to open a document with the application associated with its type. A
/// relative name is resolved against the current directory at the moment of the call. Never
/// waits for the application and reports nothing.
void ShellOpenFile(const std::string& name, const std::string& parameters,
                   const std::string& directory, int showMode);
