#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows folder the installer is made from holds only hardened programs and DLLs: each may
# be loaded anywhere in the 64-bit address space (ASLR with high entropy, with the relocations
# that moving it takes) and runs with its data not executable (DEP); the project's own programs
# check their stack buffers: in the program as linked (before stripping, which takes the names
# away), the functions the stack protector guards call its failure handler.
# Usage: hardened-binaries.sh OBJDUMP FOLDER PROGRAM...
set -euo pipefail
objdump=$1
folder=$2
shift 2

status=0
fail() {
    echo "${1#"${folder}"/}: $2" >&2
    status=1
}

mapfile -t binaries < <(find "${folder}" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
if ((${#binaries[@]} == 0)); then
    echo "no programs or DLLs in ${folder}" >&2
    exit 1
fi
for binary in "${binaries[@]}"; do
    headers=$("${objdump}" -p "${binary}")
    # Each flag stands on a line of its own under DllCharacteristics.
    for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
        grep -qE "^[[:space:]]+${flag}\$" <<<"${headers}" || fail "${binary}" "not ${flag}"
    done
    if grep -qE '^[[:space:]]+relocations stripped$' <<<"${headers}"; then
        fail "${binary}" "its relocations are stripped"
    fi
    relocations=$(awk '$1 == "Entry" && $2 == "5" {print $4}' <<<"${headers}")
    if [[ -z ${relocations} ]] || ((16#${relocations} == 0)); then
        fail "${binary}" "no base relocations"
    fi
    echo "${binary#"${folder}"/}: $(grep -E '^DllCharacteristics' <<<"${headers}" | tr -s '\t' ' ')," \
        "base relocations 0x${relocations:-none} bytes"
done

for program in "$@"; do
    calls=$("${objdump}" -d "${program}" | grep -cE 'call .*<__stack_chk_fail>' || true)
    if ((calls == 0)); then
        fail "${program}" "no stack protector: nothing calls __stack_chk_fail"
    else
        echo "${program##*/}: ${calls} calls of __stack_chk_fail, in the functions it protects"
    fi
done
exit "${status}"
