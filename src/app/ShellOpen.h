// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

/// Asks the desktop to open a document with the application associated with its type. A
/// relative name is resolved against the current directory at the moment of the call. Never
/// waits for the application and reports nothing of it; raises an error only when the name
/// cannot be resolved, as when the current directory has been removed.
void ShellOpenFile(const std::string& name, const std::string& parameters,
                   const std::string& directory, int showMode);
