#!/usr/bin/env bash
# Installs what Quillect needs, builds it in ./build and starts it.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-dependencies.sh

# The tree the test suite and the package are built in too, as a packager builds it; the program
# alone is built, not the tests.
cmake --preset release
cmake --build --preset release -j"$(nproc)" --target quillect

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec build/src/app/quillect
fi

# Without a screen the program still runs for real, on a virtual X display, so that it can be
# driven or photographed there (xwd -display :N -root); closing it or Ctrl+C ends it.
echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): starting Quillect on a virtual" \
    "X display (Xvfb). Its window is not visible here; press Ctrl+C to stop it." >&2
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" build/src/app/quillect
