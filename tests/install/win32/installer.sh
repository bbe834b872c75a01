#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The installer as people run it, silently, in the Wine prefix and on the display of the
# caller's session (scripts/test-windows.sh): by default for the person alone, in their own
# programs folder with their own keys and Start menu; with /AllUsers (Wine's user is an
# administrator) for the machine, in Program Files with the machine's keys and Start menu. Both
# installations side by side, each uninstaller removes its own and leaves the other whole. The
# program the installer put in place starts with only what it put beside it, and closes from
# the keyboard.
# Usage: installer.sh WINE INSTALLER
set -Eeuo pipefail
wine=$1
installer=$2

status=0
fail() {
    echo "installer.sh: $*" >&2
    status=1
}
# A step that fails where no check of its own names it still says which it was, as it ends the
# script.
trap 'echo "installer.sh: line ${LINENO}: \"${BASH_COMMAND}\" failed" >&2' ERR

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillect'
# install_location HKCU|HKLM: the folder the installation's entry in Apps & Features names.
# Nothing where there is no such entry.
install_location() {
    local entry
    entry=$("${wine}" reg query "$1\\${key}" /v InstallLocation 2>/dev/null </dev/null) || return 0
    sed -n 's/.*REG_SZ *//p' <<<"${entry}" | tr -d '\r'
}
windows_variable() {
    "${wine}" cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r'
}
unix_path() {
    "${wine}" winepath -u "$1" </dev/null 2>/dev/null | tr -d '\r'
}

# Where each installation belongs, as Windows names them and as files under the prefix.
own_windows="$(windows_variable LOCALAPPDATA)\\Programs\\Quillect"
machine_windows="$(windows_variable ProgramW6432)\\Quillect"
own_folder=$(unix_path "${own_windows}")
machine_folder=$(unix_path "${machine_windows}")
own_menu="$(unix_path "$(windows_variable APPDATA)")/Microsoft/Windows/Start Menu/Programs/Quillect.lnk"
machine_menu="$(unix_path "$(windows_variable ProgramData)")/Microsoft/Windows/Start Menu/Programs/Quillect.lnk"

# installed NAME HIVE WINDOWS_FOLDER FOLDER MENU: the installation is there, whole.
installed() {
    local name=$1 hive=$2 windows_folder=$3 folder=$4 menu=$5 location
    location=$(install_location "${hive}")
    if [[ ${location,,} != "${windows_folder,,}" ]]; then
        fail "${name}: ${hive}'s entry names '${location}', not ${windows_folder}"
    fi
    local file
    for file in quillect.exe Qt6Core.dll platforms/qwindows.dll licenses/README.txt \
        licenses/GPL-3.0.txt licenses/LGPL-3.0.txt uninstall.exe; do
        [[ -f ${folder}/${file} ]] || fail "${name}: no ${file} in ${folder}"
    done
    [[ -f ${menu} ]] || fail "${name}: no Start-menu entry ${menu}"
}
# removed NAME HIVE FOLDER MENU: nothing of the installation is left.
removed() {
    local name=$1 hive=$2 folder=$3 menu=$4
    # The uninstaller goes on from a copy of itself in the temporary folder.
    for _ in $(seq 100); do
        [[ -e ${folder} || -e ${menu} ]] || break
        sleep 0.2
    done
    [[ ! -e ${folder} ]] || fail "${name}: ${folder} is left: $(find "${folder}" | head -n 5)"
    [[ ! -e ${menu} ]] || fail "${name}: its Start-menu entry ${menu} is left"
    if [[ -n $(install_location "${hive}") ]]; then
        fail "${name}: its entry under ${hive} is left"
    fi
}

for hive in HKCU HKLM; do
    if [[ -n $(install_location "${hive}") ]]; then
        echo "installer.sh: the prefix holds a Quillect under ${hive} already" >&2
        exit 1
    fi
done

# For the person alone, as anyone may install it.
if ! "${wine}" "${installer}" /S </dev/null; then
    fail "the installer failed"
    exit "${status}"
fi
installed "for the person" HKCU "${own_windows}" "${own_folder}" "${own_menu}"
removed "for the person, nothing for the machine" HKLM "${machine_folder}" "${machine_menu}"

# started LOCALE KEY...: the installed program, started in LOCALE, shows its window and is still
# running after the keys pressed on it; the program ends when those keys have closed it.
started() {
    local locale=$1 window
    shift
    LC_ALL=${locale} LANG=${locale} "${wine}" "${own_windows}\\quillect.exe" </dev/null \
        >/dev/null 2>&1 &
    program_pid=$!
    if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillect$' 2>/dev/null |
        head -n 1) || [[ -z ${window} ]]; then
        fail "the installed program showed no window in ${locale}"
        return
    fi
    # Without a window manager, Wine makes a window active when it is clicked, as Windows does,
    # not when it has the X focus: a click on its caption, as a user's, then the keys.
    if ! xdotool mousemove --window "${window}" 100 8 click 1 sleep 0.5; then
        fail "the installed program's window in ${locale} took no click"
        return
    fi
    local key
    for key in "$@"; do
        xdotool key "${key}" sleep 0.5 || fail "the key ${key} could not be pressed in ${locale}"
    done
}
# closes LOCALE KEY: the program started in LOCALE closes on KEY.
closes() {
    local locale=$1 key=$2
    for _ in $(seq 100); do
        kill -0 "${program_pid}" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "${program_pid}" 2>/dev/null; then
        fail "the installed program did not close on ${key} in ${locale}"
        kill "${program_pid}" 2>/dev/null || true
    fi
    wait "${program_pid}" 2>/dev/null || true
}
started C.UTF-8 alt+e
closes C.UTF-8 alt+e
# In the language of the person's Windows: French, whose Exit is "&Quitter" (Alt+Q); Alt+E,
# the English access key, must leave it open.
started fr_FR.UTF-8 alt+e
if ! kill -0 "${program_pid}" 2>/dev/null; then
    fail "the installed program closed on the English Alt+E in French: it speaks no French"
else
    xdotool key alt+q || fail "the key alt+q could not be pressed in French"
fi
closes fr_FR.UTF-8 alt+q

# For the machine, beside the person's.
if ! "${wine}" "${installer}" /S /AllUsers </dev/null; then
    fail "the installer failed with /AllUsers"
else
    installed "for all users" HKLM "${machine_windows}" "${machine_folder}" "${machine_menu}"
fi
installed "for the person, beside all users'" HKCU "${own_windows}" "${own_folder}" "${own_menu}"

# Each uninstaller, started as a person starts it (by an administrator here, who could remove
# either), removes the installation it belongs to.
"${wine}" "${own_windows}\\uninstall.exe" /S </dev/null || fail "the person's uninstaller failed"
removed "for the person, uninstalled" HKCU "${own_folder}" "${own_menu}"
installed "for all users, after the person's uninstalling" HKLM "${machine_windows}" \
    "${machine_folder}" "${machine_menu}"
"${wine}" "${machine_windows}\\uninstall.exe" /S </dev/null || fail "the machine's uninstaller failed"
removed "for all users, uninstalled" HKLM "${machine_folder}" "${machine_menu}"

if ((status == 0)); then
    echo "installer.sh: installed for the person and for all users, started and closed the" \
        "program, and each uninstaller removed its installation alone"
fi
exit "${status}"
