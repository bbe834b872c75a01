#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what building and running Quillect need (through sudo, which asks for the password,
# where the user is not root), builds it in ./build and starts it on the user's display: natively
# on Wayland, else on X11, else, where there is no display at all, on a virtual X display.
# Started as root for a person (sudo), it installs as root and builds and runs as that person; it
# never starts the program as root on a desktop.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=scripts/lib/invoking-user.sh
source scripts/lib/invoking-user.sh

person=$(invoking_user)
if ((EUID == 0)) && [[ -z ${person} ]] && display_at_hand; then
    echo "run.sh: not starting Quillect as root on the display ${DISPLAY:-${WAYLAND_DISPLAY}}:" \
        "run scripts/run.sh as your own user, in a clone of your own (it asks sudo for the" \
        "packages it installs), or without DISPLAY and WAYLAND_DISPLAY to start it on a virtual" \
        "display" >&2
    exit 1
fi

sets=(program)
if [[ -n ${WAYLAND_DISPLAY:-} ]]; then
    sets+=(wayland)
elif [[ -z ${DISPLAY:-} ]]; then
    sets+=(virtual-display)
fi
scripts/lib/install-package-sets.sh "${sets[@]}"
if [[ -n ${person} ]]; then
    continue_as "${person}" "$@"
fi

# The release tree, which the test suite and the package are built in too, as a packager builds
# it; the program alone is built, without the tests and what they need.
cmake --preset program
cmake --build --preset program -j"$(nproc)"

if display_at_hand; then
    exec build/src/app/quillect
fi

# Without a screen the program still runs for real, on a virtual X display, so that it can be
# driven or photographed there (xwd -display :N -root); closing it or Ctrl+C ends it.
echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): starting Quillect on a virtual" \
    "X display (Xvfb). Its window is not visible here; press Ctrl+C to stop it." >&2
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" build/src/app/quillect
