# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# shellcheck shell=bash
# Sourced by the scripts that run the Windows build under Wine. start_wine_session makes a fresh
# Wine prefix in a temporary folder (${work}), on a virtual X display of its own (Xvfb), with Qt's
# windows platform set in the prefix's environment; on exit Wine, the display and whatever else
# was started in the background and added to session_pids end, and the folder is removed.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=
session_pids=()

end_wine_session() {
    local pid
    "${wineserver}" -k 2>/dev/null || true
    for pid in "${session_pids[@]}"; do
        kill "${pid}" 2>/dev/null || true
        wait "${pid}" 2>/dev/null || true
    done
    if [[ -n ${work} ]]; then
        rm -rf "${work}"
    fi
}

# start_wine_session NAME [COMMAND...]: NAME names the temporary folder and the messages; the
# command, when given, is started on the display before Wine, a window manager say.
start_wine_session() {
    local name=$1
    shift
    work=$(mktemp -d "/tmp/quillect-${name%.sh}.XXXXXX")
    trap end_wine_session EXIT

    export WINEPREFIX=${work}/prefix
    export WINEDEBUG=-all
    # Wine keeps Windows names, which are Unicode, as bytes in the locale's encoding on the Unix
    # side, and takes its language from the locale: UTF-8 and English whatever the caller's.
    export LC_ALL=C.UTF-8
    unset LANGUAGE
    # Wine's first start would offer to install its .NET and web engines, which nothing here uses;
    # and its menu builder would copy the Start-menu entries the installer makes into the
    # desktop's own menu, outside the prefix, where no uninstaller removes them.
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"

    # Xvfb picks a free display and writes its number once it is ready; it does not reset when
    # its last client leaves, which would remake its sockets under a client that comes then.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"${work}/display" \
        2>"${work}/xvfb.log" &
    session_pids+=($!)
    for _ in $(seq 100); do
        [[ -s ${work}/display ]] && break
        sleep 0.1
    done
    if [[ ! -s ${work}/display ]]; then
        echo "${name}: Xvfb did not start:" >&2
        cat "${work}/xvfb.log" >&2
        exit 1
    fi
    DISPLAY=:$(cat "${work}/display")
    export DISPLAY
    if (($# > 0)); then
        "$@" </dev/null >"${work}/$(basename "$1").log" 2>&1 &
        session_pids+=($!)
    fi

    "${wine}" wineboot --init </dev/null >"${work}/wineboot.log" 2>&1
    # Wine hands its programs none of the QT_ variables of the environment it runs in, so Qt's
    # platform is set in the prefix's own environment: the windows one, on the display above.
    "${wine}" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d windows /f </dev/null >/dev/null
}
