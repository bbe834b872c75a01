#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the test programs of the Windows build (build-windows/, which scripts/build-windows.sh
# makes) under Wine: in a fresh Wine prefix each run, on a virtual X display of its own (Qt
# makes windows even in tests, and Wine needs a display for them), with Qt's windows platform,
# then installs, starts and uninstalls the program, for the person and for all users.
# Exits non-zero when any test fails.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

build="build-windows"

if [[ ! -f ${build}/CTestTestfile.cmake ]]; then
    echo "test-windows.sh: no Windows build in ${build}/; scripts/build-windows.sh makes it" >&2
    exit 1
fi

# shellcheck source=scripts/lib/wine-session.sh
source scripts/lib/wine-session.sh

started=${SECONDS}
start_wine_session test-windows.sh
# With no window manager on the display, Wine would wait two seconds for one at every window it
# closes; it manages its windows itself instead.
"${wine}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null
"${wineserver}" -w
echo "test-windows.sh: fresh Wine prefix ready in $((SECONDS - started)) s"

status=0
# One program at a time: they share the display, where one program's window taking the focus
# would keep keys and shortcuts from another's.
if ! ctest --test-dir "${build}" --output-on-failure --no-tests=error -j1 </dev/null; then
    status=1
fi

# The installer as people run it, for themselves and for all users, and the program it
# installed; each uninstaller removes its installation alone.
installers=("${build}"/quillect-*-win64-setup.exe)
if ! bash tests/install/win32/installer.sh "${wine}" "${installers[0]}"; then
    status=1
fi
exit "${status}"
