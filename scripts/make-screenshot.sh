#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes docs/screenshot.png, the window as the README and the software centres show it: the real
# program, started on a virtual X display under a window manager that draws its title bar, in a
# folder of the sample files (../shared/samples) of its own; three of them are put in the join
# list and a destination name is typed, as a person does it, with the mouse and the keyboard,
# and the window is grabbed with its frame.
# Installs what it needs (through sudo, as scripts/run.sh does) and, unless given a program,
# builds the release tree's.
# Usage: make-screenshot.sh [PROGRAM]
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=scripts/lib/invoking-user.sh
source scripts/lib/invoking-user.sh

scripts/lib/install-package-sets.sh program virtual-display screenshot </dev/null
person=$(invoking_user)
if [[ -n ${person} ]]; then
    continue_as "${person}" "$@"
fi

samples=../shared/samples
for sample in a.mpg b.mpg c.mpeg; do
    if [[ ! -f ${samples}/${sample} ]]; then
        echo "make-screenshot.sh: no ${samples}/${sample}: the samples stand beside the clone" >&2
        exit 1
    fi
done
if (($# > 0)); then
    program=$(realpath "$1")
else
    cmake --preset program
    cmake --build --preset program -j"$(nproc)" --target quillect
    program=${PWD}/build/src/app/quillect
fi
output=${PWD}/docs/screenshot.png

# shellcheck source=tests/install/started-window.sh
source tests/install/started-window.sh
work=$(mktemp -d)
# The folder's whole path shows in the window's folder list, so it has a name that reads well
# rather than mktemp's; mkdir makes it or fails, so it is never another's.
top=${TMPDIR:-/tmp}/quillect
if ! mkdir "${top}"; then
    echo "make-screenshot.sh: ${top} is there already: another run's, or left by one that was" \
        "killed; remove it and run again" >&2
    exit 1
fi
# shellcheck disable=SC2317,SC2329 # called by the EXIT trap alone
clean_up() {
    [[ -z ${program_pid:-} ]] || kill "${program_pid}" 2>/dev/null || true
    [[ -z ${openbox_pid:-} ]] || kill "${openbox_pid}" 2>/dev/null || true
    stop_display
    rm -rf "${work}" "${top}"
}
trap clean_up EXIT

folder=${top}/Videos
mkdir "${folder}"
cp "${samples}/a.mpg" "${samples}/b.mpg" "${samples}/c.mpeg" "${folder}"
chmod u+w "${folder}"/*

start_display
# At the density the window was laid out for (120 pixels per inch, which a desktop's 125 % text
# size gives), where it is the size of its design; the window manager's title takes it too.
xrdb -nocpp -merge <<<'Xft.dpi: 120'
# Openbox as it comes, not as this user may have set it up.
XDG_CONFIG_HOME=${work}/config openbox >"${work}/openbox.log" 2>&1 &
openbox_pid=$!
window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
if ! wait_for 30 window_manager_runs; then
    echo "make-screenshot.sh: openbox did not start:" >&2
    cat "${work}/openbox.log" >&2
    exit 1
fi
(cd "${folder}" && exec env QT_QPA_PLATFORM=xcb "${program}") >"${work}/program.log" 2>&1 &
program_pid=$!
# The window manager has framed the window, which is then no child of the root window's.
if ! window_id=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillect$' | head -n 1); then
    echo "make-screenshot.sh: no window \"Quillect\" appeared; the program said:" >&2
    cat "${work}/program.log" >&2
    exit 1
fi
# The window is framed once the window manager has given it its frame's extents.
has_frame() {
    xprop -id "${window_id}" _NET_FRAME_EXTENTS | grep -q '='
}
if ! wait_for 30 has_frame; then
    echo "make-screenshot.sh: openbox gave the window no frame" >&2
    exit 1
fi
xdotool windowactivate --sync "${window_id}"

# The window is laid out in design pixels (those of src/app/Mpeg.cpp), scaled to this screen's
# font: its width tells the scale.
width=$(xwininfo -id "${window_id}" | sed -n 's/^ *Width: //p')
# Clicks design point (x, y) of the window.
click() {
    local x y
    read -r x y < <(awk -v s="${width}" -v x="$1" -v y="$2" \
        'BEGIN { printf "%d %d\n", x * s / 471 + 0.5, y * s / 471 + 0.5 }')
    xdotool mousemove --sync --window "${window_id}" "${x}" "${y}" click 1
    sleep 0.2
}
# Rows of the file list and the join list are 16 design pixels high, below a frame of about 2.
file_row() {
    click 224 $((8 + 2 + 16 * $1 + 8))
}
join_row() {
    click 404 $((35 + 2 + 16 * $1 + 8))
}
add_to_join_list() {
    click 320 84
}
# The files are listed by name: a.mpg, b.mpg, c.mpeg. They join in any order.
file_row 0 && add_to_join_list
file_row 2 && add_to_join_list
file_row 1 && add_to_join_list
click 404 20
xdotool type --delay 60 holiday
# The entry chosen in the join list (Play then opens it), so that no caret blinks in the picture;
# the pointer leaves the window, so that no control shows it hovering.
join_row 0
xdotool mousemove --sync 1279 1023

# Grabbed until two grabs in a row are the same, so that nothing is caught half drawn.
grab() {
    import -window "${window_id}" -frame -strip "$1"
}
grab "${work}/previous.png"
settled=false
for _ in $(seq 20); do
    sleep 0.3
    grab "${work}/screenshot.png"
    if cmp -s "${work}/previous.png" "${work}/screenshot.png"; then
        settled=true
        break
    fi
    mv "${work}/screenshot.png" "${work}/previous.png"
done
if ! ${settled}; then
    echo "make-screenshot.sh: the window kept changing; no screenshot taken" >&2
    exit 1
fi
kill -TERM "${program_pid}"
wait "${program_pid}" || true
program_pid=
cp "${work}/screenshot.png" "${output}"
echo "make-screenshot.sh: ${output#"${PWD}"/} made, $(identify -format '%wx%h' "${output}")" \
    "pixels: look at it before committing it"
