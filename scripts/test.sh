#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the code's format, builds Quillect and runs the whole test suite twice: as released
# (./build) and under AddressSanitizer and UndefinedBehaviorSanitizer (./build-sanitize); then the
# file layer's tests under ThreadSanitizer (./build-tsan), and, whenever Qt for Windows is at hand,
# the Windows build and its tests under Wine.
# Runs unattended as root with no display and no standard input, as CI runs it; a person runs it
# as themselves, and it installs what is missing through sudo (as root for a person, through
# sudo, it installs and then runs as that person). The cases that need root (file systems
# mounted through FUSE and loop devices, rights taken away) are skipped without it, and say so.
# Exits non-zero on any failure.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=scripts/lib/invoking-user.sh
source scripts/lib/invoking-user.sh

# Says what each part took, so that the suite's cost stays known on every machine it runs on.
part_started=${SECONDS}
part_done() {
    echo "test.sh: $1 took $((SECONDS - part_started)) s"
    part_started=${SECONDS}
}

jobs=$(nproc)
# What failed, said once more at the end: a long run's log is read from its tail.
failures=()
failed() {
    echo "test.sh: $1" >&2
    failures+=("$1")
}
# shellcheck disable=SC2317,SC2329 # called by the EXIT trap alone
say_outcome() {
    local status=$? where
    where="$(. /etc/os-release && echo "${PRETTY_NAME}") with ${jobs} CPUs"
    if ((status == 0)); then
        echo "test.sh: passed in ${SECONDS} s on ${where}"
        return
    fi
    # A step that stops the script (a build that fails, say) has said why just above.
    ((${#failures[@]} > 0)) || failures+=("stopped early with status ${status}: see above")
    echo "test.sh: FAILED in ${SECONDS} s on ${where}:" >&2
    printf 'test.sh:   %s\n' "${failures[@]}" >&2
}
trap say_outcome EXIT

scripts/lib/install-package-sets.sh program package tests </dev/null
part_done "installing what was missing"
person=$(invoking_user)
if [[ -n ${person} ]]; then
    continue_as "${person}" "$@"
fi
if ((EUID != 0)); then
    echo "test.sh: running as $(id -un), not root: the cases that need root are skipped"
fi

# The test programs start the application object even when the build only lists their cases,
# so the build needs the headless platform too, and the sanitized listing the leak suppressions.
export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=${PWD}/tests/lsan.supp:print_suppressions=0"

# The code style is part of the checks: every C++ file as the project's .clang-format has it.
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-19 --dry-run -Werror; then
    failed "files differ from the project's format (clang-format-19 -i FILE mends them)"
fi
part_done "the format check"

# Every file says under which licence it is, as the REUSE specification asks.
if ! licences=$(reuse lint 2>&1); then
    echo "${licences}" >&2
    failed "reuse lint finds files without a licence or a copyright (reuse lint lists them)"
fi
part_done "the licence check"

# The shell scripts are checked too, each together with the files it sources (-x).
if ! git ls-files -z -- '*.sh' .ci/run | xargs -0 shellcheck -x; then
    failed "shellcheck finds faults in the shell scripts (shellcheck -x FILE lists them)"
fi
part_done "the shell-script check"

# The names of the tests that failed in the tree's last run, as ctest keeps them ("N:name").
failed_tests() {
    local log=$1/Testing/Temporary/LastTestsFailed.log
    if [[ -f ${log} ]]; then
        cut -d: -f2- "${log}" | paste -sd' '
    else
        echo "(no test ran)"
    fi
}

# Builds one tree of CMakePresets.json and runs its suite; a failing suite does not stop the
# other from running. Every tree of the suite treats warnings as errors.
build_and_test() {
    local preset=$1 dir=$2
    cmake --preset "${preset}" -DQUILLECT_WERROR=ON
    cmake --build --preset "${preset}" -j"${jobs}"
    part_done "building ${dir}"
    # An empty suite is a failure, not a pass (the preset says so).
    rm -f "${dir}/Testing/Temporary/LastTestsFailed.log"
    if ! ctest --preset "${preset}" </dev/null; then
        failed "tests failed in ${dir}: $(failed_tests "${dir}")"
    fi
    part_done "the tests in ${dir}"
}

# The plain tree is built as a packager builds it, Release, so that what warns only with its
# optimisations cannot come back.
build_and_test release build
build_and_test sanitize build-sanitize

# The file layer writes behind on threads of its own: its tests run under ThreadSanitizer too.
# Nothing else in the program has threads, so only they are built and run there.
build_and_test tsan build-tsan

# The Windows build and its tests under Wine, whenever Qt for Windows is at hand.
if missing=$(scripts/build-windows.sh --qt-at-hand); then
    if ! scripts/build-windows.sh -DQUILLECT_WERROR=ON </dev/null; then
        failed "the Windows build failed"
    else
        part_done "building build-windows"
        if ! scripts/test-windows.sh; then
            failed "the Windows tests failed"
        fi
        part_done "the Windows tests"
    fi
else
    echo "test.sh: Windows tests skipped, ${missing}: scripts/build-windows.sh builds it" \
        "(about 40 minutes, once)"
fi

if ((${#failures[@]} > 0)); then
    exit 1
fi
