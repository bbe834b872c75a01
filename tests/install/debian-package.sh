#!/usr/bin/env bash
# Builds Quillect's Debian package with CPack, holds it to Debian's policy with lintian, and
# unpacks it to check its contents and that the packaged program starts.
# Usage: debian-package.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1 id=$2
work=$(mktemp -d)
trap 'stop_display; rm -rf "${work}"' EXIT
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

# Errors fail; warnings are shown, for whoever reads the log.
lintian --fail-on error --info "${deb}" || fail "lintian reports errors"

[[ $(dpkg-deb -f "${deb}" Package) == quillect ]] || fail "the package is not named quillect"
# The dependencies come from the libraries the program links, as dpkg-shlibdeps finds them.
depends=$(dpkg-deb -f "${deb}" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    [[ ", ${depends}," == *", ${library} "* ]] || fail "Depends lacks ${library}: ${depends}"
done

root=${work}/root
dpkg-deb -x "${deb}" "${root}"
for file in usr/share/applications/${id}.desktop usr/share/icons/hicolor/48x48/apps/${id}.png \
    usr/share/metainfo/${id}.metainfo.xml usr/share/man/man1/quillect.1.gz \
    usr/share/doc/quillect/copyright usr/share/doc/quillect/changelog.gz; do
    [[ -f ${root}/${file} ]] || fail "not in the package: /${file}"
done
[[ -x ${root}/usr/bin/quillect ]] || fail "not in the package as a program: /usr/bin/quillect"
((failures == 0)) || exit 1

# The packaged program, unpacked, starts and shows its window.
start_display
folder=${work}/home
mkdir "${folder}"
start_program "${root}/usr/bin/quillect" "${folder}" Quillect
end_program || fail "the packaged program did not run until told to end"

((failures == 0))
