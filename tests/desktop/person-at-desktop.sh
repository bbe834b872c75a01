#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Tries the README's commands as a person at a desktop runs them, in a clean system that
# scripts/test-release.sh made (scripts/test-desktop.sh runs it there): an ordinary account that
# may use sudo, its own display, a clone in its home with ../shared beside it, and a terminal in
# which sudo asks for the account's password. The run command must build as the account, show
# the window of a process of the account's, install none of the test suite's servers and leave no
# file of root's in the clone; after the test command's installation too, no SSH or Samba service
# may run or be enabled for boot (scripts/test-release.sh checks that once this has ended). The
# run command through sudo, as the README once had it, must do the same.
#
# Usage (as root, inside the system): tests/desktop/person-at-desktop.sh [--whole-suite]
#   --whole-suite  run the whole test command as the account; else only what it installs
# Exits non-zero when any check fails.
set -euo pipefail

whole_suite=false
[[ ${1:-} == --whole-suite ]] && whole_suite=true

account=desk
password=quillect-trial
home=/home/${account}
clone=${home}/quillect
failures=0
fail() {
    echo "person-at-desktop.sh: FAIL: $*" >&2
    failures=$((failures + 1))
}
step() {
    echo "person-at-desktop.sh: $*"
}

# What the system brings before the person comes: sudo, as the installer sets it up for the first
# account; git, with which the person cloned Quillect; and the session: a display and a terminal
# (tmux, whose pane the checks read and type into as the person would).
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq </dev/null
apt-get install -y -qq --no-install-recommends sudo git xvfb xauth tmux x11-utils procps \
    </dev/null >/dev/null
useradd --create-home --shell /bin/bash --groups sudo "${account}"
echo "${account}:${password}" | chpasswd
# The clone, as the person makes it, with the shared folder beside it.
git clone --quiet /work/quillect "${clone}"
ln -s /work/shared "${home}/shared"
chown -R "${account}:${account}" "${clone}"

as_account() {
    runuser -u "${account}" -- "$@"
}

# The person's display, with its own authority file, as a display manager makes it.
as_account touch "${home}/.Xauthority"
as_account xauth -f "${home}/.Xauthority" add :7 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
as_account Xvfb :7 -auth "${home}/.Xauthority" -nolisten tcp -screen 0 1280x1024x24 \
    </dev/null >/dev/null 2>&1 &
display_pid=$!
session_env=(DISPLAY=:7 XAUTHORITY="${home}/.Xauthority" HOME="${home}")
for _ in $(seq 100); do
    as_account env "${session_env[@]}" xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
done

# shellcheck disable=SC2317,SC2329 # called by the EXIT trap alone
end_session() {
    as_account tmux kill-server 2>/dev/null || true
    kill "${display_pid}" 2>/dev/null || true
}
trap end_session EXIT

# Runs a command line in the person's terminal, answering sudo's prompt with the password, and
# waits for `done_when` (a command) to succeed, for at most `seconds`. What the terminal shows goes
# to ${log} too, ending with the command's exit status.
in_terminal() {
    local seconds=$1 done_when=$2 command=$3
    as_account tmux kill-server 2>/dev/null || true
    as_account env "${session_env[@]}" tmux new-session -d -s desk -x 200 -y 50 \
        "cd ${clone} && ${command} 2>&1 | tee ${log}; echo \"exit status \${PIPESTATUS[0]}\" >>${log}; sleep 600"
    local deadline=$((SECONDS + seconds)) answered=0
    until ${done_when}; do
        if ((SECONDS >= deadline)); then
            return 1
        fi
        local prompts
        prompts=$(as_account tmux capture-pane -p -S -1000 -t desk | grep -c "password for ${account}" || true)
        if ((prompts > answered)); then
            as_account tmux send-keys -t desk "${password}" Enter
            answered=${prompts}
        fi
        sleep 1
    done
}

# The process that shows the window titled Quillect, as the window says.
window_pid() {
    local id
    id=$(as_account env "${session_env[@]}" xwininfo -root -children |
        awk '$2 == "\"Quillect\":" { print $1; exit }')
    [[ -n ${id} ]] || return 1
    as_account env "${session_env[@]}" xprop -id "${id}" _NET_WM_PID | awk '{ print $3 }'
}
window_shown() {
    window_pid >/dev/null
}
run_ended() {
    grep -q '^exit status' "${log}" 2>/dev/null
}
shown_or_ended() {
    window_shown || run_ended
}

expect_no_file_of_another_user() {
    local others
    others=$(find "${clone}" ! -user "${account}" -printf '%u %p\n' | head -n 5)
    [[ -z ${others} ]] || fail "files in ${account}'s clone are another user's: ${others}"
}

# Runs `command` in the terminal until the window shows, which must be the account's, and ends
# the program again; the clone must then hold no file of another user's.
run_until_shown() {
    local command=$1 started=${SECONDS} pid='' owner
    if ! in_terminal 1800 shown_or_ended "${command}"; then
        fail "${command} showed no window within 30 minutes"
    elif ! pid=$(window_pid); then
        fail "${command} ended without showing the window: $(tail -n 5 "${log}")"
    else
        step "the window showed after $((SECONDS - started)) s"
        owner=$(ps -o user= -p "${pid}" | tr -d ' ')
        [[ ${owner} == "${account}" ]] ||
            fail "the window's process ${pid} is ${owner}'s, not ${account}'s"
    fi
    as_account tmux kill-server 2>/dev/null || true
    if [[ -n ${pid} ]]; then
        kill "${pid}" 2>/dev/null || true
        for _ in $(seq 100); do
            window_shown || break
            sleep 0.1
        done
    fi
    expect_no_file_of_another_user
}

step "the run command as ${account}, on ${account}'s display"
log=${home}/run.log
run_until_shown scripts/run.sh
for server in openssh-server samba; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}' "${server}" 2>/dev/null || true) == installed ]]; then
        fail "the run command installed ${server}"
    fi
done

# As the README once had it, through sudo, after a run as root left a file of root's in the tree.
step "the run command through sudo, on ${account}'s display"
chown root "${clone}/build/CMakeCache.txt"
log=${home}/sudo-run.log
run_until_shown "sudo scripts/run.sh"

if ${whole_suite}; then
    step "the test command as ${account}"
    command=scripts/test.sh seconds=7200
else
    step "what the test command installs, as ${account}"
    command="scripts/lib/install-package-sets.sh program package tests" seconds=1800
fi
log=${home}/tests.log
started=${SECONDS}
if ! in_terminal "${seconds}" run_ended "${command}"; then
    fail "${command} did not end in time"
elif ! grep -q '^exit status 0$' "${log}"; then
    fail "${command} failed: $(tail -n 20 "${log}")"
else
    step "${command} ended after $((SECONDS - started)) s"
fi
expect_no_file_of_another_user

# What each command had apt install, as apt said it.
for log in "${home}/run.log" "${home}/sudo-run.log" "${home}/tests.log"; do
    step "${log##*/}: $(grep -hE 'newly installed|^Need to get|^After this operation' "${log}" | paste -sd' ')"
done

((failures == 0)) && step "all checks passed"
((failures == 0))
