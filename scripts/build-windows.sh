#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-builds Quillect for 64-bit Windows in build-windows/: the folder build-windows/Quillect/
# (quillect.exe with every DLL and plug-in it needs beside it, ready to run on Windows as it
# is), the installer build-windows/quillect-<version>-win64-setup.exe, and the Windows test
# programs that scripts/test-windows.sh runs under Wine.
#
# Runs unattended from a fresh Debian 12 or 13 machine on, as root or as a person, who is asked
# for the sudo password where packages are missing (as root for a person, through sudo, it
# installs and then builds as that person). Qt for Windows is of the version of the release's
# own Qt, whose moc, rcc and uic the cross build runs, and is kept in a cache outside the tree
# (/var/cache/quillect, or ~/.cache/quillect for a user who cannot write there): unpacked there
# once from ../shared/windows/qt6-base-<version>-mingw64.tar.xz where that archive is at hand,
# else built there once from the release's qt6-base source package (about 40 minutes on 2 cores).
#
# The program (quillect.exe) and the installer, with the uninstaller it writes, are signed with
# Authenticode (osslsigncode) when a certificate and its key are given; the program is signed
# before the installer packs it. Without them everything is built unsigned, and it says so.
#
# Usage: scripts/build-windows.sh [SIGNING...] [-DVARIABLE=VALUE...]
#                                     build, with these CMake settings too
#        scripts/build-windows.sh --qt-at-hand
#                                     exit 0 when Qt for Windows of the release's version is
#                                     there without building it; else 1, saying why
# Signing:
#   --sign-certificate FILE      the code-signing certificate, PEM or DER, with its chain
#   --sign-key FILE              its private key, PEM or DER
#   --sign-password-file FILE    a file that holds the key's password, where it has one
#   --sign-timestamp URL         an RFC 3161 time-stamping server that dates the signatures, so
#                                that they stay valid after the certificate expires (none unless
#                                given)
set -euo pipefail

# Files are named from where the script was started, before it moves to the tree.
absolute() {
    if [[ ! -f $1 ]]; then
        echo "build-windows.sh: no such file: $1" >&2
        exit 1
    fi
    realpath "$1"
}
signing=()
cmake_settings=()
certificate=
while (($# > 0)); do
    case $1 in
        --sign-certificate | --sign-key | --sign-password-file | --sign-timestamp)
            if (($# < 2)); then
                echo "build-windows.sh: $1 needs a value" >&2
                exit 1
            fi
            ;;&
        --sign-certificate) certificate=$(absolute "$2") && signing+=("$1" "${certificate}") ;;
        --sign-key | --sign-password-file) signing+=("$1" "$(absolute "$2")") ;;
        --sign-timestamp) signing+=("$1" "$2") ;;
        *) cmake_settings+=("$1") && shift && continue ;;
    esac
    shift 2
done
set -- "${signing[@]}" "${cmake_settings[@]}"

cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=scripts/lib/invoking-user.sh
source scripts/lib/invoking-user.sh

build="build-windows"

# The version of the release's Qt (6.4.2, 6.8.2, ...): the installed one, else the one apt
# would install.
host_qt_version() {
    local version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
    if [[ -z ${version} ]]; then
        version=$(apt-cache show --no-all-versions qt6-base-dev 2>/dev/null |
            sed -n 's/^Version: //p')
    fi
    [[ -n ${version} ]] || return 1
    version=${version#*:}
    echo "${version%%[+~-]*}"
}

# The machine's cache, where it holds that Qt or may be written; else the user's own.
system_cache=/var/cache/quillect
user_cache=${XDG_CACHE_HOME:-${HOME}/.cache}/quillect
qt_in() {
    local folder=$1/qt6-base-${qt_version}-mingw64
    [[ -f ${folder}/lib/cmake/Qt6/Qt6Config.cmake ]] && echo "${folder}"
}
cached_qt() {
    qt_in "${system_cache}" || { ((EUID != 0)) && qt_in "${user_cache}"; }
}
writable_cache() {
    if ((EUID == 0)) || [[ -w ${system_cache} ]]; then
        echo "${system_cache}"
    else
        echo "${user_cache}"
    fi
}

qt_archive() {
    local archive=../shared/windows/qt6-base-${qt_version}-mingw64.tar.xz
    [[ -f ${archive} ]] && echo "${archive}"
}

if [[ ${1:-} == --qt-at-hand ]]; then
    if ! qt_version=$(host_qt_version); then
        echo "no Qt 6 on this system"
        exit 1
    fi
    if ! cached_qt >/dev/null && ! qt_archive >/dev/null; then
        echo "no Qt ${qt_version} for Windows at hand (in $(writable_cache), or" \
            "../shared/windows/qt6-base-${qt_version}-mingw64.tar.xz)"
        exit 1
    fi
    exit 0
fi

packages=(
    # The cross compilers with POSIX threads, windres and strip for Windows.
    g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64
    cmake
    ninja-build
    # Debian's own Qt: the host tools (moc, rcc, uic) of the cross build.
    qt6-base-dev
    qt6-base-dev-tools
    # The icon's renders (rsvg-convert) and the Windows icon made of them (icotool).
    librsvg2-bin
    icoutils
    # GoogleTest's sources, built for Windows with the tests.
    googletest
    # The installer maker.
    nsis
    # Authenticode signing of the program and the installer, when a certificate is given.
    osslsigncode
    # The Windows tests' throw-away certificate authority and certificate, to sign with.
    openssl
    # Running the Windows programs: Wine, on a virtual X display, with the keyboard driven there.
    wine64
    xvfb
    xauth
    xdotool
    xz-utils
)
scripts/lib/install-missing-packages.sh --for "the Windows build" "${packages[@]}"
person=$(invoking_user)
if [[ -n ${person} ]]; then
    continue_as "${person}" "$@"
fi
qt_version=$(host_qt_version)

if ! qt=$(cached_qt); then
    cache=$(writable_cache)
    mkdir -p "${cache}"
    if archive=$(qt_archive); then
        echo "build-windows.sh: unpacking ${archive} into ${cache}"
        # Unpacked beside and moved into place whole, so an interrupted unpacking is not taken
        # for a Qt.
        rm -rf "${cache}/unpacking"
        mkdir "${cache}/unpacking"
        tar -xJf "${archive}" -C "${cache}/unpacking"
        rm -rf "${cache:?}/qt6-base-${qt_version}-mingw64"
        mv "${cache}/unpacking/qt6-base-${qt_version}-mingw64" "${cache}/"
        rm -rf "${cache}/unpacking"
    else
        echo "build-windows.sh: no Qt ${qt_version} for Windows at hand; building it from the" \
            "release's qt6-base source package into ${cache} (about 40 minutes, once)"
        scripts/lib/build-windows-qt.sh "${cache}"
    fi
    qt=$(cached_qt)
fi
echo "build-windows.sh: Qt for Windows from ${qt}"

# Every signing setting is given, empty where not asked for, so that none of an earlier build
# stays in the tree's cache.
sign_settings=(-DQUILLECT_SIGN_CERTIFICATE= -DQUILLECT_SIGN_KEY= -DQUILLECT_SIGN_PASSWORD_FILE=
    -DQUILLECT_SIGN_TIMESTAMP=)
for ((i = 0; i < ${#signing[@]}; i += 2)); do
    case ${signing[i]} in
        --sign-certificate) sign_settings[0]=-DQUILLECT_SIGN_CERTIFICATE=${signing[i + 1]} ;;
        --sign-key) sign_settings[1]=-DQUILLECT_SIGN_KEY=${signing[i + 1]} ;;
        --sign-password-file) sign_settings[2]=-DQUILLECT_SIGN_PASSWORD_FILE=${signing[i + 1]} ;;
        --sign-timestamp) sign_settings[3]=-DQUILLECT_SIGN_TIMESTAMP=${signing[i + 1]} ;;
    esac
done
if [[ -z ${certificate} ]]; then
    echo "build-windows.sh: no --sign-certificate and --sign-key given: building unsigned"
fi

# The tree of CMakePresets.json's "windows" preset: build-windows/.
cmake --preset windows -DQUILLECT_WINDOWS_QT="${qt}" "${sign_settings[@]}" \
    "${cmake_settings[@]}"
cmake --build --preset windows --parallel "$(nproc)"

echo "build-windows.sh: made ${build}/Quillect/ and" "${build}"/quillect-*-win64-setup.exe
