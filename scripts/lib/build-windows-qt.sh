#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Qt 6 for 64-bit Windows (Core, Gui, Widgets, Test; the windows, minimal and offscreen
# platforms; the native styles) with the release's own mingw-w64, from the release's own qt6-base
# source package, of the version of the release's Qt (moc, rcc and uic of the cross build are the
# release's, and must be of the target's version), and installs it as
# CACHE/qt6-base-<version>-mingw64. About 40 minutes on 2 cores.
# scripts/build-windows.sh runs it when no Qt for Windows of that version is at hand.
# Usage (unattended; a user who is not root is asked for the sudo password where the
# release's source entries must be added): scripts/lib/build-windows-qt.sh CACHE
set -euo pipefail

cache=${1:?usage: build-windows-qt.sh CACHE}
work=${cache}/qt-build
export DEBIAN_FRONTEND=noninteractive
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
toolchain=${project}/cmake/mingw-w64-x86_64-compilers.cmake

"${project}/scripts/lib/install-missing-packages.sh" --for "building Qt for Windows" \
    g++-mingw-w64-x86-64-posix ninja-build cmake perl qt6-base-dev qt6-base-dev-tools xz-utils \
    dpkg-dev
as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        sudo -- "$@"
    fi
}
# The source of the very version of Qt installed: the release's own repositories (its updates
# and security updates included) hold it, which needs their source entries.
host=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
if ! apt-get source --print-uris "qt6-base=${host}" </dev/null >/dev/null 2>&1; then
    # shellcheck disable=SC2016 # apt's format fields, which apt expands, not the shell
    apt-get indextargets --format '$(ORIGIN) $(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Created-By: Packages' | sort -u | while read -r origin uri suite component; do
        if [[ ${origin} == Debian ]]; then
            printf 'deb-src %s %s %s\n' "${uri}" "${suite}" "${component}"
        fi
    done | as_root tee /etc/apt/sources.list.d/quillect-debian-src.list >/dev/null
    as_root apt-get update -qq </dev/null
fi

rm -rf "${work}"
mkdir -p "${work}"
cd "${work}"
apt-get source --download-only "qt6-base=${host}" </dev/null
orig=$(ls qt6-base_*.orig.tar.xz)
version=$(grep -oE '^qt6-base_[0-9]+(\.[0-9]+)*' <<<"${orig}")
version=${version#qt6-base_}
mkdir src
tar xJf "${orig}" -C src --strip-components=1
# Qt 6.4's windows platform plug-in uses dynamic OpenGL even when OpenGL is off; guard it.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    src/src/plugins/platforms/windows/qwindowswindow.cpp

# Installed beside its final place and moved there whole, so that a build that stops half-way
# never passes for a finished Qt.
prefix=${cache}/qt6-base-${version}-mingw64
rm -rf "${prefix}" "${prefix}.partial"
# Debian's source lacks the tablet header (src/3rdparty/wintab), hence tablet events off. The
# host tools (moc, rcc, uic) are Debian's own Qt of the same version.
cmake -S src -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="${toolchain}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="${prefix}.partial" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    </dev/null
cmake --build build --parallel "$(nproc)" </dev/null
cmake --install build </dev/null
mv "${prefix}.partial" "${prefix}"
cd /
rm -rf "${work}"
echo "build-windows-qt.sh: Qt ${version} for Windows is in ${prefix}"
