#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the test programs of the Windows build (build-windows/, which scripts/build-windows.sh
# makes) under Wine: in a fresh Wine prefix each run, on a virtual X display of its own (Qt
# makes windows even in tests, and Wine needs a display for them), with Qt's windows platform,
# then installs, starts and uninstalls the program.
# Exits non-zero when any test fails.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

build="build-windows"

if [[ ! -f ${build}/CTestTestfile.cmake ]]; then
    echo "test-windows.sh: no Windows build in ${build}/; scripts/build-windows.sh makes it" >&2
    exit 1
fi

# shellcheck source=scripts/wine-session.sh
source scripts/wine-session.sh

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

# The installer as a user runs it, silently, and the program it installed: that starts with only
# what the installer put beside it, and closes from the keyboard; the uninstaller removes it all.
fail() {
    echo "test-windows.sh: $*" >&2
    status=1
}
installed_program() {
    local program
    program=$("${wine}" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillect' \
        /v InstallLocation 2>/dev/null | sed -n 's/.*REG_SZ *//p' | tr -d '\r')
    [[ -n ${program} ]] && echo "${program}\quillect.exe"
}
installers=("${build}"/quillect-*-win64-setup.exe)
start_menu="${WINEPREFIX}/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillect.lnk"
program_folder="${WINEPREFIX}/drive_c/Program Files/Quillect"
if ! "${wine}" "${installers[0]}" /S </dev/null; then
    fail "the installer failed"
elif ! program=$(installed_program); then
    fail "the installer registered no uninstaller"
elif [[ ! -f ${program_folder}/quillect.exe || ! -f ${start_menu} ]]; then
    fail "the installer put no program or no Start-menu entry in place"
else
    "${wine}" "${program}" </dev/null >"${work}/program.log" 2>&1 &
    program_pid=$!
    if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillect$' 2>/dev/null | head -n 1) ||
        [[ -z ${window} ]]; then
        fail "the installed program showed no window"
    else
        # Without a window manager, Wine makes a window active when it is clicked, as Windows
        # does, not when it has the X focus: a click on its caption, as a user's, then the keys.
        xdotool mousemove --window "${window}" 100 8 click 1 sleep 0.5 key alt+e
    fi
    for _ in $(seq 100); do
        kill -0 "${program_pid}" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "${program_pid}" 2>/dev/null; then
        fail "the installed program did not close on Alt+E"
        kill "${program_pid}" 2>/dev/null || true
    fi
    wait "${program_pid}" 2>/dev/null || true
    "${wine}" "${program_folder}/uninstall.exe" /S </dev/null || fail "the uninstaller failed"
    # The uninstaller goes on from a copy of itself in the temporary folder.
    for _ in $(seq 100); do
        [[ -e ${program_folder} || -e ${start_menu} ]] || break
        sleep 0.2
    done
    if [[ -e ${program_folder} || -e ${start_menu} ]] || installed_program >/dev/null; then
        fail "the uninstaller left the program, its Start-menu entry or its registration behind"
    fi
fi
if ((status == 0)); then
    echo "test-windows.sh: installed, started, closed and uninstalled the program"
fi
exit "${status}"
