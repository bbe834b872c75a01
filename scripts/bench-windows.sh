#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the Windows join benchmark of the Windows build (build-windows/, which
# scripts/build-windows.sh makes) under Wine, as a Windows desktop runs the window: in a fresh
# Wine prefix, on a virtual X display of its own with a window manager (openbox) that manages
# Wine's windows. See docs/performance.md.
#
# Usage: scripts/bench-windows.sh [--rounds N] [--pause SECONDS]   (the benchmark's own options)
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

program=build-windows/bench/quillect_windows_join_bench.exe
if [[ ! -f ${program} ]]; then
    echo "bench-windows.sh: no ${program}; scripts/build-windows.sh makes it" >&2
    exit 1
fi
for command in Xvfb openbox xprop; do
    if ! command -v "${command}" >/dev/null; then
        echo "bench-windows.sh: no ${command} (scripts/lib/install-package-sets.sh tests installs it)" >&2
        exit 1
    fi
done

# shellcheck source=scripts/lib/wine-session.sh
source scripts/lib/wine-session.sh
start_wine_session bench-windows.sh openbox
# A window manager is at work once it names its check window on the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "bench-windows.sh: openbox did not start" >&2
    exit 1
fi
"${wineserver}" -w

echo "bench-windows.sh: $("${wine}" --version) on ${DISPLAY} (Xvfb) with openbox;" \
    "load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
"${wine}" "${program}" "$@" </dev/null
echo "bench-windows.sh: load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
