#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every shipped translation is complete and up to date with the code: lrelease finds no text
# unfinished or untranslated, and lupdate, run over the code as the build runs it, would change
# nothing in it (no text of the code missing, none that the code no longer has).
# Usage: translations-complete.sh LUPDATE LRELEASE SOURCE_DIR TS_FILE...
set -euo pipefail

lupdate=$1 lrelease=$2 source=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "${work}"' EXIT

sources=("${source}"/src/app/*.cpp "${source}"/src/toolkit/*.cpp)
failures=0
for ts in "$@"; do
    name=$(basename "${ts}")
    report=$("${lrelease}" "${ts}" -qm "${work}/${name%.ts}.qm" 2>&1)
    if ! grep -q ' (\([0-9]*\) finished and 0 unfinished)' <<<"${report}" ||
        grep -q 'untranslated source text' <<<"${report}"; then
        echo "FAIL: ${name} is not complete:" "${report}" >&2
        failures=$((failures + 1))
    fi
    cp "${ts}" "${work}/${name}"
    "${lupdate}" -silent -no-obsolete -locations none -I "${source}/src" "${sources[@]}" \
        -ts "${work}/${name}" >&2
    if ! diff -u "${ts}" "${work}/${name}" >"${work}/${name}.diff"; then
        echo "FAIL: ${name} is not up to date with the code" \
            "(cmake --build build --target update_translations):" >&2
        head -n 40 "${work}/${name}.diff" >&2
        failures=$((failures + 1))
    fi
done
((failures == 0))
