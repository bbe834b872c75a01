// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stops the build where <windows.h> came before an os header that includes this one. Those
// headers name their constants as the Windows API names them (GENERIC_READ, CREATE_NEW, SW_SHOW,
// ...), which <windows.h> defines as macros of the same names: after it, the macros would rewrite
// their declarations into something else, or into errors far from the cause. The list holds every
// such name that an including header declares or uses.
//
// Without #pragma once on purpose: the check runs at every inclusion.

#if defined(GENERIC_READ) || defined(GENERIC_WRITE) || defined(FILE_SHARE_READ) ||                \
    defined(FILE_SHARE_WRITE) || defined(CREATE_NEW) || defined(CREATE_ALWAYS) ||                 \
    defined(OPEN_EXISTING) || defined(FILE_ATTRIBUTE_HIDDEN) || defined(FILE_ATTRIBUTE_NORMAL) || \
    defined(MOVEFILE_REPLACE_EXISTING) || defined(SW_SHOW)
#error "include the os headers before <windows.h>, as os/win32/WindowsHeaders.h does"
#endif
