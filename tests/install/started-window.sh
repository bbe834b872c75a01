# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# shellcheck shell=bash
# Shared by the install tests: starts a program as the desktop would, on a virtual X display of
# its own, and checks that it shows its window and keeps running until it is told to end.
# Source it; it needs `work`, a folder of the calling test that it may write in.

# Counts a failed check and says which; the test ends with the count as its verdict.
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Retries a command until it succeeds, for at most $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if ((SECONDS >= deadline)); then
            return 1
        fi
        sleep 0.1
    done
}

# Starts Xvfb on a display number it picks itself (so tests running side by side never meet)
# and exports DISPLAY for it; stop_display ends it. It is told not to reset when its last client
# leaves: a reset remakes its listening sockets, and a client that comes meanwhile, or after
# another server that had the same number has removed the socket's file on its way out, is
# refused or left waiting (seen under load as "could not connect to display").
# shellcheck disable=SC2154 # work is the sourcing test's own folder
start_display() {
    : >"${work}/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"${work}/display" \
        2>"${work}/xvfb.log" &
    xvfb_pid=$!
    if ! wait_for 30 grep -q . "${work}/display"; then
        echo "Xvfb did not start:" >&2
        cat "${work}/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "${work}/display")"
    export DISPLAY
    # The number is written once the server listens; on a loaded machine its first client may
    # still find it busy, so a client of its own must get through before the program starts.
    if ! wait_for 30 xwininfo -root >/dev/null 2>&1; then
        echo "Xvfb on ${DISPLAY} takes no connection:" >&2
        cat "${work}/xvfb.log" >&2
        return 1
    fi
}

# Whether the display server still runs, and what it said: for a failure's report.
say_display_state() {
    if kill -0 "${xvfb_pid:-0}" 2>/dev/null; then
        echo "Xvfb on ${DISPLAY} (pid ${xvfb_pid}) still runs; it said:" >&2
    else
        echo "Xvfb on ${DISPLAY} has ended; it said:" >&2
    fi
    cat "${work}/xvfb.log" >&2
}

stop_display() {
    if [[ -n ${xvfb_pid:-} ]]; then
        kill "${xvfb_pid}" 2>/dev/null || true
        wait "${xvfb_pid}" 2>/dev/null || true
        xvfb_pid=
    fi
}

# The id of the mapped top-level window titled $1, if there is one.
mapped_window() {
    local id
    for id in $(xwininfo -root -children | awk -v title="\"$1\":" '$2 == title { print $1 }'); do
        if xwininfo -id "${id}" | grep -q 'Map State: IsViewable'; then
            echo "${id}"
            return 0
        fi
    done
    return 1
}

# Starts program $1 in folder $2 on the X display and waits for its window titled $3 to show;
# sets program_pid and window_id. The program's output goes to $work/program.log.
start_program() {
    local program=$1 folder=$2 title=$3
    (cd "${folder}" && exec env QT_QPA_PLATFORM=xcb "${program}") >"${work}/program.log" 2>&1 &
    program_pid=$!
    if ! wait_for 60 mapped_window "${title}" >/dev/null; then
        echo "no window \"${title}\" appeared; the program said:" >&2
        cat "${work}/program.log" >&2
        say_display_state
        return 1
    fi
    # shellcheck disable=SC2034 # read by the sourcing test
    window_id=$(mapped_window "${title}")
}

# The window's X11 class hint as its two names, instance then class, one per line.
window_class() {
    xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\1\n\2/p'
}

# Ends the program with SIGTERM, as a session does at log-out, and fails unless it was still
# running until then.
end_program() {
    if ! kill -0 "${program_pid}" 2>/dev/null; then
        echo "the program ended on its own; it said:" >&2
        cat "${work}/program.log" >&2
        return 1
    fi
    kill -TERM "${program_pid}"
    local status=0
    wait "${program_pid}" || status=$?
    if ((status != 128 + 15)); then
        echo "the program ended with status ${status}, not by SIGTERM; it said:" >&2
        cat "${work}/program.log" >&2
        return 1
    fi
}
