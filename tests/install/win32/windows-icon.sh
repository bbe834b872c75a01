#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows icon holds the icon's render at every size, each once and with its alpha channel
# (32 bits a pixel); the 256 pixel one is stored as the render's PNG file itself, as Windows
# wants that size, the smaller ones as bitmaps, which every reader of icons understands. The
# program carries that icon as its own, the one the shell shows for it.
# Usage: windows-icon.sh ICON PROGRAM RENDER_DIR SIZE...
# (the renders, RENDER_DIR/quillect-SIZE.png, one for each SIZE)
set -euo pipefail
icon=$1 program=$2 renders=$3
shift 3
sizes=("$@")

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}
work=$(mktemp -d)
trap 'rm -rf "${work}"' EXIT

# The icon's images as icotool lists them, one line each: "WIDTH HEIGHT BITS".
images() {
    icotool --list "$1" |
        sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=\([0-9]*\).*/\1 \2 \3/p' |
        sort -n
}
expected=$(for size in "${sizes[@]}"; do echo "${size} ${size} 32"; done | sort -n)
listed=$(images "${icon}")
[[ ${listed} == "${expected}" ]] ||
    fail "the icon holds other images than one of each size:"$'\n'"${listed}"

# The icon file's directory: one entry of 16 bytes for each image, after a header of 6.
number() {
    od -An -tu"$3" -j"$2" -N"$3" "$1" | tr -d ' '
}
count=$(number "${icon}" 4 2)
for ((entry = 0; entry < count; ++entry)); do
    at=$((6 + 16 * entry))
    width=$(number "${icon}" "${at}" 1)
    ((width != 0)) || width=256
    bytes=$(number "${icon}" $((at + 8)) 4)
    offset=$(number "${icon}" $((at + 12)) 4)
    image=${work}/image-${width}
    dd if="${icon}" of="${image}" bs=64K iflag=skip_bytes,count_bytes skip="${offset}" \
        count="${bytes}" status=none
    if ((width == 256)); then
        cmp -s "${image}" "${renders}/quillect-256.png" ||
            fail "the 256 pixel image is not the render's PNG file"
    elif [[ $(head -c 4 "${image}" | od -An -tx1 | tr -d ' ') != 28000000 ]]; then
        fail "the ${width} pixel image is not a bitmap"
    fi
done

# The program's icon, as the shell reads it from the program's resources.
wrestool --extract --type=14 --output="${work}/program.ico" "${program}"
if [[ ! -s ${work}/program.ico ]]; then
    fail "the program carries no icon"
elif [[ $(images "${work}/program.ico") != "${listed}" ]]; then
    fail "the program's icon is not the Windows icon:"$'\n'"$(images "${work}/program.ico")"
fi
exit "${status}"
