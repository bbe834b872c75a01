#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs Quillect into a package's tree (under /usr, as the Debian package holds it) and makes
# the software catalogue of that tree with `appstreamcli compose`, as a distribution does for
# GNOME Software and Discover: the catalogue must hold Quillect's entry with its icon at 64 by
# 64 and 128 by 128, the sizes those centres show, and compose must raise no error. The same
# on AppStream 0.16 (Debian 12), 1.0 (Debian 13) and 1.2 (unstable), which caches its icons as
# JPEG XL.
# Usage: software-catalogue.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1 id=$2
work=$(mktemp -d)
trap 'rm -rf "${work}"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

root=${work}/root
DESTDIR=${root} cmake --install "${build}" --prefix /usr >"${work}/install.log"

# Offline: compose would otherwise fetch the screenshot to check it.
out=${work}/catalogue
if ! appstreamcli compose --no-net --no-color --origin quillect --result-root "${out}" \
    --hints-dir "${work}/hints" --print-report=full "${root}" >"${work}/compose.log" 2>&1; then
    fail "appstreamcli compose raised errors"
fi
cat "${work}/compose.log"

# The catalogue's place differs between AppStream releases (swcatalog/xml, app-info/xmls).
mapfile -t catalogues < <(find "${out}" -name 'quillect.xml.gz')
if ((${#catalogues[@]} != 1)); then
    fail "compose made no single catalogue: ${catalogues[*]:-none}"
    exit 1
fi
catalogue=${work}/quillect.xml
gzip -dc "${catalogues[0]}" >"${catalogue}"
grep -q "<id>${id}</id>" "${catalogue}" || fail "the catalogue has no entry ${id}"

# The width and height of a cached icon, from its header: a PNG file (AppStream up to 1.1) or a
# JPEG XL codestream (1.2 on), whose sides, multiples of 8 up to 256, take its short size header.
icon_size() {
    case $1 in
        *.png)
            local hex
            hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
            echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
            ;;
        *.jxl)
            local signature b0 b1 b2
            signature=$(od -An -tx1 -N2 "$1" | tr -d ' \n')
            read -r b0 b1 b2 < <(od -An -tu1 -j2 -N3 "$1")
            local bits=$((b0 | b1 << 8 | b2 << 16))
            if [[ ${signature} != ff0a ]] || ((!(bits & 1))); then
                echo "a JPEG XL file of another form"
                return
            fi
            # The bits are read from the lowest: short form, height / 8 - 1, ratio, width / 8 - 1.
            local height=$(((((bits >> 1) & 31) + 1) * 8)) ratio=$(((bits >> 6) & 7)) width
            case ${ratio} in
                0) width=$(((((bits >> 9) & 31) + 1) * 8)) ;;
                1) width=${height} ;;
                *) echo "not square (ratio ${ratio})" && return ;;
            esac
            echo "${width}x${height}"
            ;;
        *) echo "of no known format" ;;
    esac
}

# Each size is in the entry as a cached icon, whose file the catalogue's icon folder holds.
for size in 64 128; do
    grep '<icon type="cached"' "${catalogue}" | grep "width=\"${size}\"" |
        grep "height=\"${size}\"" | grep -v 'scale=' | grep -Eq ">${id}\.(png|jxl)</icon>" ||
        fail "the catalogue entry has no cached icon of ${size} by ${size}"
    mapfile -t icons < <(find "${out}" -path "*/icons/quillect/${size}x${size}/${id}.png" -o \
        -path "*/icons/quillect/${size}x${size}/${id}.jxl")
    if ((${#icons[@]} != 1)); then
        fail "the catalogue's icons hold no single ${size}x${size}/${id}: ${icons[*]:-none}"
    elif [[ $(icon_size "${icons[0]}") != "${size}x${size}" ]]; then
        fail "the catalogue's icon of ${size} by ${size} is $(icon_size "${icons[0]}")"
    fi
done

((failures == 0))
