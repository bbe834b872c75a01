#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Quillect's Debian package with CPack, holds it to Debian's policy with lintian, and
# unpacks it to check its contents and that the packaged program starts.
# With --hardened, the package is held to the hardening of Debian's own: the program compiled with
# every one of COMPILE_FLAGS and linked with LINK_FLAGS (the release's dpkg-buildflags), and as
# hardened as a program the same flags make.
# ICON_SIZES are the sizes of the icon's renders, in one argument, a word each.
# Usage: debian-package.sh BUILD_DIR SOURCE_DIR APP_ID ICON_SIZES
#            [--hardened COMPILE_FLAGS LINK_FLAGS]
set -euo pipefail

build=$1 source=$2 id=$3
read -r -a icon_sizes <<<"$4"
hardened=false
if [[ ${5:-} == --hardened ]]; then
    hardened=true
    read -r -a compile_flags <<<"$6"
    read -r -a link_flags <<<"$7"
fi
work=$(mktemp -d)
trap 'stop_display; rm -rf "${work}"' EXIT
# shellcheck source=tests/install/started-window.sh
source "$(dirname "${BASH_SOURCE[0]}")/started-window.sh"

if ! cpack --config "${build}/CPackConfig.cmake" -G DEB -B "${work}/out" >"${work}/cpack.log"; then
    cat "${work}/cpack.log" >&2
    exit 1
fi
packages=("${work}"/out/*.deb)
if ((${#packages[@]} != 1)) || [[ ! -f ${packages[0]} ]]; then
    echo "FAIL: CPack made no single .deb:" "${packages[@]}" >&2
    exit 1
fi
deb=${packages[0]}

# Every tag fails, down to the pedantic and experimental ones, but for the package's own
# overrides, each of which says why (an override that no tag meets is a tag of its own).
if ! lintian --pedantic --display-info --display-experimental --info \
    --fail-on error,warning,info,pedantic,experimental "${deb}" >"${work}/lintian.log" 2>&1; then
    cat "${work}/lintian.log" >&2
    fail "lintian tags the package"
fi

[[ $(dpkg-deb -f "${deb}" Package) == quillect ]] || fail "the package is not named quillect"

root=${work}/root
dpkg-deb -x "${deb}" "${root}"

# Every library the program links comes with a package it depends on: the one that holds that
# library on this release, whatever the release names it (libqt6core6, libqt6core6t64, ...).
depends=$(dpkg-deb -f "${deb}" Depends)
# Those it names itself, not what they link in turn (ldd would list both).
needed=$(readelf -d "${root}/usr/bin/quillect" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
# shellcheck disable=SC2086,SC2116 # the unquoted echo puts the names on one line
linked=$(ldd "${root}/usr/bin/quillect" |
    awk -v needed=" $(echo ${needed}) " '$2 == "=>" && index(needed, " " $1 " ") {print $3}')
for library in ${linked}; do
    # Libraries are found through links such as /lib -> usr/lib, which dpkg does not know.
    if ! owner=$(dpkg-query -S "$(realpath "${library}")" 2>/dev/null ||
        dpkg-query -S "${library}" 2>/dev/null); then
        fail "no package holds ${library}"
        continue
    fi
    owner=${owner%%:*}
    [[ ", ${depends}," == *", ${owner} "* || ", ${depends}," == *", ${owner},"* ]] ||
        fail "Depends lacks ${owner}, which holds ${library}: ${depends}"
done
for library in libQt6Core libQt6Gui libQt6Widgets libstdc++ libc.so; do
    [[ ${linked} == *"/${library}"* ]] || fail "the program does not link ${library}: ${linked}"
done
# What the program uses without linking it comes recommended, under names this release has.
recommends=$(dpkg-deb -f "${deb}" Recommends)
for name in xdg-utils qt6-wayland; do
    [[ ", ${recommends}," == *", ${name},"* ]] || fail "Recommends lacks ${name}: ${recommends}"
done
for name in ${recommends//,/ }; do
    apt-cache show "${name}" >/dev/null 2>&1 || fail "no package ${name} here, which it recommends"
done
# What it depends on is there on this release: apt would install it as it stands.
if ! apt-get install --simulate --no-install-recommends "${deb}" >"${work}/apt.log" 2>&1; then
    cat "${work}/apt.log" >&2
    fail "apt would not install the package on this system"
fi
# The icon at every size of the renders, and the drawing for any other.
icons=()
for size in "${icon_sizes[@]}"; do
    icons+=("usr/share/icons/hicolor/${size}x${size}/apps/${id}.png")
done
((${#icons[@]} > 0)) || fail "no icon sizes given"
for file in usr/share/applications/${id}.desktop "${icons[@]}" \
    usr/share/icons/hicolor/scalable/apps/${id}.svg usr/share/metainfo/${id}.metainfo.xml \
    usr/share/man/man1/quillect.1.gz usr/share/doc/quillect/copyright \
    usr/share/doc/quillect/changelog.gz; do
    [[ -f ${root}/${file} ]] || fail "not in the package: /${file}"
done
[[ -x ${root}/usr/bin/quillect ]] || fail "not in the package as a program: /usr/bin/quillect"
((failures == 0)) || exit 1

# The changelog and the software centres' release notes come from one history, whose newest
# release is the package's version.
version=$(dpkg-deb -f "${deb}" Version)
gzip -dc "${root}/usr/share/doc/quillect/changelog.gz" >"${work}/changelog"
changelog_version=$(dpkg-parsechangelog -l "${work}/changelog" -S Version)
[[ ${changelog_version} == "${version}" ]] ||
    fail "the changelog's newest entry is ${changelog_version}, the package ${version}"
metainfo_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "${root}/usr/share/metainfo/${id}.metainfo.xml" | head -n 1)
[[ ${metainfo_version} == "${version}" ]] ||
    fail "the AppStream metadata's newest release is '${metainfo_version}', the package ${version}"

if ${hardened}; then
    # Every source of the program was compiled with each flag; the compile commands of CMake's
    # database are one line each, followed by their file's.
    unflagged=$(awk -v source="${source}/src/" -v flags="${compile_flags[*]}" '
        /^ *"command":/ { command = $0 " " }
        /^ *"file":/ && index($0, "\"" source) {
            if (index(command, " -U_FORTIFY_SOURCE ")) {
                print $2 " undoes -D_FORTIFY_SOURCE"
            }
            n = split(flags, wanted, " ")
            for (i = 1; i <= n; ++i) {
                if (!index(command, " " wanted[i] " ")) {
                    print $2 " lacks " wanted[i]
                }
            }
        }' "${build}/compile_commands.json")
    [[ -z ${unflagged} ]] ||
        fail "not compiled as Debian compiles its packages: $(head -n 5 <<<"${unflagged}")"
    grep -q '"file": "'"${source}"'/src/app/Quillect.cpp"' "${build}/compile_commands.json" ||
        fail "the compile commands name no source of the program"
    # What the linked program shows of it, as hardening-check reads it: every protection that
    # the same flags give a small program of the release's compiler (position-independent code,
    # the stack protector, read-only relocations bound at start, and whatever else they give on
    # this release). Fortified calls cannot show in a program whose calls the compiler could all
    # check already; the compile commands above show the flag.
    reference=${work}/reference
    c++ "${compile_flags[@]}" "${link_flags[@]}" -o "${reference}" \
        "$(dirname "${BASH_SOURCE[0]}")/hardening/Reference.cpp"
    hardening-check "${reference}" >"${work}/reference.check" || true
    hardening-check "${root}/usr/bin/quillect" >"${work}/program.check" || true
    protections=$(sed -n 's/^ \([^:]*\): yes.*/\1/p' "${work}/reference.check" |
        grep -v '^Fortify Source functions$' || true)
    [[ -n ${protections} ]] || fail "hardening-check finds nothing in a program of these flags"
    while read -r protection; do
        grep -q "^ ${protection}: yes" "${work}/program.check" ||
            fail "the packaged program lacks what Debian's flags give: $(grep "^ ${protection}:" "${work}/program.check")"
    done <<<"${protections}"
    if grep -E '^[EWI]: quillect: hardening-' "${work}/lintian.log"; then
        fail "lintian finds the package less hardened than Debian's"
    fi
fi

# The packaged program, unpacked, starts and shows its window.
start_display
folder=${work}/home
mkdir "${folder}"
start_program "${root}/usr/bin/quillect" "${folder}" Quillect
end_program || fail "the packaged program did not run until told to end"

((failures == 0))
