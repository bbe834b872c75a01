#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages that Quillect needs for what is named, those that are missing:
# through sudo where the user is not root (scripts/lib/install-missing-packages.sh). The same
# names on Debian 12, Debian 13 and unstable.
#
# Usage: install-package-sets.sh [--list] SET...
#   --list           print the sets' packages, one a line, and install nothing
#   program          building and running Quillect (scripts/run.sh, scripts/package.sh)
#   virtual-display  running it where there is no display, on a virtual X display
#   wayland          running it natively on a Wayland desktop
#   package          making its Debian package (scripts/package.sh)
#   tests            the test suite, beside the program's and the package's (scripts/test.sh)
#   screenshot       taking the README's picture of the window (scripts/make-screenshot.sh)
set -euo pipefail

list=false
if [[ ${1:-} == --list ]]; then
    list=true
    shift
fi

program=(
    # Toolchain; g++ also brings the AddressSanitizer and UBSan run times.
    cmake
    g++
    make
    # Qt 6 Core, Gui, Widgets and Test with their CMake packages.
    qt6-base-dev
    # Qt6Gui's CMake package looks for the OpenGL headers.
    libgl-dev
    # Ships the xcb and offscreen platform plugins the program and the tests load at run time.
    libqt6gui6
    # The translations: lrelease, which builds them into the program, and lupdate, with the
    # CMake package that runs them (Qt6LinguistTools).
    qt6-l10n-tools
    qt6-tools-dev
    # Qt's own texts (an edit's context menu, standard buttons) in the user's language.
    qt6-translations-l10n
    # The flags Debian builds its packages with (dpkg-buildflags), which every tree takes.
    dpkg-dev
    # Hands a joined file to the desktop's player.
    xdg-utils
    # Renders the icon's drawing at every size the desktop, the software catalogues and Windows
    # take (rsvg-convert).
    librsvg2-bin
)

virtual_display=(
    xvfb
    xauth
    # A sans-serif font, which a machine without a desktop may lack.
    fonts-dejavu-core
)

# CPack finds the package's dependencies through dpkg-shlibdeps (dpkg-dev, above), on the files
# that `file` tells are programs.
package=(file)

# The window as a desktop shows it, on the virtual display: a window manager that draws its title
# bar, the screen's density set as a desktop sets it (xrdb), the keyboard and mouse driven there,
# and the window grabbed with its frame (ImageMagick's import; xwininfo and xprop of x11-utils
# find the window).
screenshot=(
    openbox
    x11-xserver-utils
    xdotool
    imagemagick
    x11-utils
)

# Qt loads its Wayland platform from a plug-in of its own package; without it the program
# would run through XWayland.
wayland=(qt6-wayland)

tests=(
    # GoogleTest's CMake package and the sources it is built from.
    libgtest-dev
    googletest
    # A sans-serif font, so the offscreen platform measures text as a desktop would, and the
    # font Debian's Japanese and Chinese desktops show those languages in.
    fonts-dejavu-core
    fonts-noto-cjk
    # The locales of the shipped languages, with the C library's own texts in them: the error
    # box's reason reads in the user's language.
    locales-all
    libc-l10n
    # A virtual X display for starting the program and taking screenshots where there is no screen,
    # and a window manager on it for the benchmarks, which time the window as a desktop shows it.
    xvfb
    xauth
    openbox
    # The file systems users keep their files on beside the local one, mounted by the tests on
    # their own: NTFS, FAT32 and exFAT images through FUSE (exFAT on a loop device, which
    # util-linux's losetup makes); a Samba share on 127.0.0.1 opened through gvfs on a session
    # bus of the test's own, as GNOME opens smb:// addresses; a folder of an SFTP server through
    # sshfs, the server on a pipe of the test's own, so that no SSH server is needed.
    ntfs-3g
    dosfstools
    fusefat
    exfatprogs
    exfat-fuse
    samba
    dbus
    libglib2.0-bin
    gvfs
    gvfs-backends
    gvfs-fuse
    openssh-sftp-server
    sshfs
    # XFS and ext4 volumes for the power-cut tests (mkfs.xfs, mkfs.ext4), and xfs_io, which cuts
    # the power of XFS and ext4 alike; a minimal Debian 13 has neither.
    xfsprogs
    e2fsprogs
    # btrfs volumes, where the join shares its inputs' blocks with the output, as on XFS.
    btrfs-progs
    # The project's code style, in one version on every release: the layout clang-format gives
    # changes from version to version, so no other version's answer counts.
    clang-format-19
    # The shell scripts' check.
    shellcheck
    # The check that every file carries its licence and copyright (reuse lint).
    reuse
    # The format and shell-script checks take the project's files from its repository.
    git
    # Checking the installed application and its Debian package: the desktop entry and AppStream
    # validators, the catalogue maker of software centres (appstreamcli compose), Debian's policy
    # checker and its check of the program's hardening (hardening-check, in devscripts), and the
    # X tools that find the started program's window.
    desktop-file-utils
    appstream
    appstream-compose
    # The SVG loader of GDK-Pixbuf, through which compose reads the scalable icon (AppStream 1.0
    # fails the entry without it).
    librsvg2-common
    lintian
    devscripts
    x11-utils
)

# What each set is for, as a user who must install it is told.
packages=()
purposes=()
for set in "$@"; do
    case ${set} in
        program) packages+=("${program[@]}") && purposes+=("building and running Quillect") ;;
        virtual-display) packages+=("${virtual_display[@]}") && purposes+=("a virtual display") ;;
        wayland) packages+=("${wayland[@]}") && purposes+=("running natively on Wayland") ;;
        package) packages+=("${package[@]}") && purposes+=("its Debian package") ;;
        tests) packages+=("${tests[@]}") && purposes+=("its test suite") ;;
        screenshot) packages+=("${screenshot[@]}") && purposes+=("its screenshot") ;;
        *) echo "install-package-sets.sh: no such set: ${set}" >&2 && exit 1 ;;
    esac
done
purpose=$(IFS=, && echo "${purposes[*]}")
if ${list}; then
    printf '%s\n' "${packages[@]}" | sort -u
    exit 0
fi

# The Samba server the tests start on their own is never the machine's: installing it neither
# starts its services nor enables them for boot.
exec "$(dirname "${BASH_SOURCE[0]}")/install-missing-packages.sh" --for "${purpose//,/, }" \
    --server samba "${packages[@]}"
