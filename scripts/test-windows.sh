#!/usr/bin/env bash
# Runs the test programs of the Windows build (build-windows/, which scripts/build-windows.sh
# makes) under Wine: in a fresh Wine prefix each run, on a virtual X display of its own (Qt
# makes windows even in tests, and Wine needs a display for them), with Qt's windows platform.
# Exits non-zero when any test fails.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

build=build-windows
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

if [[ ! -f ${build}/CTestTestfile.cmake ]]; then
    echo "test-windows.sh: no Windows build in ${build}/; scripts/build-windows.sh makes it" >&2
    exit 1
fi

work=$(mktemp -d /tmp/quillect-wine.XXXXXX)
xvfb_pid=
cleanup() {
    "${wineserver}" -k 2>/dev/null || true
    if [[ -n ${xvfb_pid} ]]; then
        kill "${xvfb_pid}" 2>/dev/null || true
        wait "${xvfb_pid}" 2>/dev/null || true
    fi
    rm -rf "${work}"
}
trap cleanup EXIT

export WINEPREFIX=${work}/prefix
export WINEDEBUG=-all
# Wine's first start would offer to install its .NET and web engines, which nothing here uses.
export WINEDLLOVERRIDES="mscoree=;mshtml="
export QT_QPA_PLATFORM=windows

# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"${work}/display" 2>"${work}/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s ${work}/display ]] && break
    sleep 0.1
done
if [[ ! -s ${work}/display ]]; then
    echo "test-windows.sh: Xvfb did not start:" >&2
    cat "${work}/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$(cat "${work}/display")

started=${SECONDS}
"${wine}" wineboot --init </dev/null >"${work}/wineboot.log" 2>&1
"${wineserver}" -w
echo "test-windows.sh: fresh Wine prefix ready in $((SECONDS - started)) s"

ctest --test-dir "${build}" --output-on-failure --no-tests=error -j2 </dev/null
