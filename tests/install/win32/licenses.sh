#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows folder carries the licence and notices of everything it ships: licenses/README.txt
# names every program and DLL in the folder and only files that licenses/ holds; the licence
# texts are those it names; GCC's terms hold the run-time exception that lets the folder ship
# GCC's libraries beside a program of another licence; and Qt's copyright file covers the parts
# of others that README.txt says Qt's DLLs hold.
# Usage: licenses.sh FOLDER
set -euo pipefail
folder=$1
licenses=${folder}/licenses

status=0
fail() {
    echo "licenses.sh: $*" >&2
    status=1
}

readme=${licenses}/README.txt
if [[ ! -f ${readme} ]]; then
    echo "licenses.sh: no ${readme}" >&2
    exit 1
fi

# Programs and DLLs beside the program by name, plug-ins by their folder.
while IFS= read -r binary; do
    name=${binary#"${folder}"/}
    if [[ ${name} == */* ]]; then
        name="${name%%/*}\\*"
    fi
    grep -qF -- "${name}" "${readme}" || fail "README.txt names no ${name}"
done < <(find "${folder}" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)

while IFS= read -r named; do
    [[ -f ${licenses}/${named} ]] || fail "README.txt names ${named}, which licenses/ lacks"
done < <(grep -oE '[A-Za-z0-9.+-]+\.txt' "${readme}" | grep -vx README.txt | sort -u)

starts_with() {
    [[ $(head -c 500 "$1" | tr -s ' \n' '  ') == *"$2"* ]] || fail "${1##*/} is not $2"
}
starts_with "${licenses}/GPL-3.0.txt" "GNU GENERAL PUBLIC LICENSE Version 3, 29 June 2007"
starts_with "${licenses}/LGPL-3.0.txt" "GNU LESSER GENERAL PUBLIC LICENSE Version 3, 29 June 2007"
grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "${licenses}/GCC.copyright.txt" ||
    fail "GCC.copyright.txt lacks the GCC Runtime Library Exception"
grep -qi 'winpthreads' "${licenses}/MinGW-w64.copyright.txt" ||
    fail "MinGW-w64.copyright.txt does not cover the threads library"
for part in zlib libpng freetype harfbuzz pcre2 double-conversion; do
    # A paragraph whose files are all of that part's source, as src/3rdparty/zlib/src/*.
    grep -qiE "^(Files:)?[[:space:]]*src/3rdparty/${part}[^/]*/([a-z]+/)?\*" \
        "${licenses}/Qt.copyright.txt" ||
        fail "Qt.copyright.txt has no terms for ${part}, which README.txt says Qt holds"
done

if ((status == 0)); then
    echo "licenses.sh: licenses/ names every program and DLL of the folder, with their terms"
fi
exit "${status}"
