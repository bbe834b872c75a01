// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system interfaces under test. <windows.h> turns several of their names into its own
// macros of the same values, so it comes after them, through the layer's own header, which the
// layer's internal headers under test include too. Include it before any header that brings in
// <windows.h> (TestFolder.h does): the os headers stop the build otherwise.

#include "os/CurrentDirectory.h"
#include "os/DirectorySearch.h"
#include "os/Drives.h"
#include "os/EnterFolder.h"
#include "os/ErrorCodes.h"
#include "os/FileApi.h"
#include "os/FileHandle.h"
#include "os/FileIdentity.h"
#include "os/Paths.h"
#include "os/ReplacementFile.h"
#include "os/ShellExecute.h"
#include "os/win32/WindowsHeaders.h"
