#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop entry speaks every language the program ships: its name, generic name, comment
# and keywords each have a text in each of them, different from the English where the English
# is words (the name stays the product's).
# Usage: translated-metadata.sh DESKTOP_ENTRY LANGUAGE...
set -euo pipefail

desktop=$1
shift
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# One key of the entry's main group, in one language ("" for the English).
entry() {
    local key=$1${2:+[$2]}
    sed -n "/^\[Desktop Entry\]/,/^\[/{s/^${key//[/\\[}=//p}" "${desktop}"
}

for language in "$@"; do
    for key in Name GenericName Comment Keywords; do
        text=$(entry "${key}" "${language}")
        if [[ -z ${text} ]]; then
            fail "the desktop entry has no ${key}[${language}]"
        elif [[ ${key} != Name && ${text} == "$(entry "${key}")" ]]; then
            fail "the desktop entry's ${key}[${language}] is the English"
        fi
    done
    [[ $(entry Name "${language}") == "$(entry Name)" ]] ||
        fail "Name[${language}] is not the product's name"
done
((failures == 0))
