#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The desktop entry and the AppStream metadata speak every language the program ships. In the
# entry, the name, generic name, comment and keywords each have a text in each of them, other
# than the English where the English is words (the name stays the product's); in the metadata,
# the summary, every paragraph of the description and the screenshots' captions.
# Usage: translated-metadata.sh DESKTOP_ENTRY METAINFO LANGUAGE...
set -euo pipefail

desktop=$1 metainfo=$2
shift 2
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
# How often an element stands in the component's own description, summary and screenshots (not
# the releases'), in one language ("" for the English).
elements() {
    local tag=$1 language=$2 attribute=
    [[ -n ${language} ]] && attribute=" xml:lang=\"${language}\""
    sed '/<releases>/,$d' "${metainfo}" | grep -c "<${tag}${attribute}>" || true
}
for tag in summary p caption; do
    english=$(elements "${tag}" "")
    ((english > 0)) || fail "the metadata has no <${tag}>"
    for language in "$@"; do
        count=$(elements "${tag}" "${language}")
        ((count == english)) ||
            fail "the metadata has ${count} <${tag}> in ${language} for ${english} in English"
    done
done
((failures == 0))
