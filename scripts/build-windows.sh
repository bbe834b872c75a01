#!/usr/bin/env bash
# Cross-builds Quillect for 64-bit Windows in build-windows/: the folder build-windows/Quillect/
# (quillect.exe with every DLL and plug-in it needs beside it, ready to run on Windows as it
# is), the installer build-windows/quillect-<version>-win64-setup.exe, and the Windows test
# programs that scripts/test-windows.sh runs under Wine.
#
# Runs unattended from a fresh Debian 12 machine on, as root where it must install what it needs
# or put Qt for Windows in place; on a prepared machine any user may run it. Qt for
# Windows is kept in a cache outside the tree (/var/cache/quillect): unpacked there once from
# ../shared/windows/qt6-base-<version>-mingw64.tar.xz where that archive is at hand, else built
# there once from Debian's qt6-base source package (about 40 minutes on 2 cores).
#
# Usage: scripts/build-windows.sh [-DVARIABLE=VALUE...]   build, with these CMake settings too
#        scripts/build-windows.sh --qt-at-hand            exit 0 when Qt for Windows is there
#                                                         without building it, 1 otherwise
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

cache=/var/cache/quillect
build=build-windows

# The Qt in the cache, if one was unpacked or built there.
cached_qt() {
    local folder
    for folder in "${cache}"/qt6-base-*-mingw64; do
        if [[ -f ${folder}/lib/cmake/Qt6/Qt6Config.cmake ]]; then
            echo "${folder}"
            return 0
        fi
    done
    return 1
}

qt_archive() {
    local archive
    for archive in ../shared/windows/qt6-base-*-mingw64.tar.xz; do
        if [[ -f ${archive} ]]; then
            echo "${archive}"
            return 0
        fi
    done
    return 1
}

if [[ ${1:-} == --qt-at-hand ]]; then
    cached_qt >/dev/null || qt_archive >/dev/null
    exit
fi

packages=(
    # The cross compilers with POSIX threads, windres and strip for Windows.
    g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64
    cmake
    ninja-build
    # Debian's own Qt: the host tools (moc, rcc, uic) of the cross build, and the Qt the icon
    # maker is built with; Qt6Gui's CMake package looks for the OpenGL headers.
    qt6-base-dev
    qt6-base-dev-tools
    libgl-dev
    g++
    # GoogleTest's sources, built for Windows with the tests.
    googletest
    # The installer maker.
    nsis
    # Running the Windows programs: Wine, on a virtual X display, with the keyboard driven there.
    wine64
    xvfb
    xauth
    xdotool
    xz-utils
)
scripts/install-packages.sh "${packages[@]}"

if ! qt=$(cached_qt); then
    mkdir -p "${cache}"
    if archive=$(qt_archive); then
        echo "build-windows.sh: unpacking ${archive} into ${cache}"
        # Unpacked beside and moved into place whole, so an interrupted unpacking is not taken
        # for a Qt.
        rm -rf "${cache}/unpacking"
        mkdir "${cache}/unpacking"
        tar -xJf "${archive}" -C "${cache}/unpacking"
        unpacked=$(find "${cache}/unpacking" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*-mingw64')
        rm -rf "${cache:?}/$(basename "${unpacked}")"
        mv "${unpacked}" "${cache}/"
        rmdir "${cache}/unpacking"
    else
        echo "build-windows.sh: no Qt for Windows at hand; building it from Debian's qt6-base" \
            "source package into ${cache} (about 40 minutes, once)"
        scripts/build-windows-qt.sh "${cache}"
    fi
    qt=$(cached_qt)
fi
echo "build-windows.sh: Qt for Windows from ${qt}"

cmake -S . -B "${build}" -G Ninja -DCMAKE_TOOLCHAIN_FILE="${PWD}/cmake/mingw-w64-x86_64.cmake" \
    -DQUILLECT_WINDOWS_QT="${qt}" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "${build}" --parallel "$(nproc)"

echo "build-windows.sh: made ${build}/Quillect/ and" "${build}"/quillect-*-win64-setup.exe
