#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quillect need, those that are
# missing; as root where any is. The same names on Debian 12, Debian 13 and unstable.
set -euo pipefail

packages=(
    # Toolchain; g++ also brings the AddressSanitizer and UBSan run times.
    cmake
    g++
    make
    # Qt 6 Core, Gui, Widgets and Test with their CMake packages.
    qt6-base-dev
    # Qt6Gui's CMake package looks for the OpenGL headers.
    libgl-dev
    # Ships the offscreen and xcb platform plugins the tests and the program load at run time.
    libqt6gui6
    # GoogleTest's CMake package and the sources it is built from.
    libgtest-dev
    googletest
    # A sans-serif font, so the offscreen platform measures text as a desktop would.
    fonts-dejavu-core
    # A virtual X display for starting the program and taking screenshots where there is no screen,
    # and a window manager on it for the benchmarks, which time the window as a desktop shows it.
    xvfb
    xauth
    openbox
    # Hands a joined file to the desktop's player.
    xdg-utils
    # The file systems users keep their files on beside the local one, mounted by the tests on
    # their own: NTFS, FAT32 and exFAT images through FUSE (exFAT on a loop device, which
    # util-linux's losetup makes); a Samba share on 127.0.0.1 opened through gvfs on a session
    # bus of the test's own, as GNOME opens smb:// addresses; a folder over SSH on 127.0.0.1
    # through sshfs.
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
    openssh-client
    openssh-server
    sshfs
    # XFS volumes for the power-cut tests, and xfs_io, which cuts the power of XFS and ext4 alike.
    xfsprogs
    # The project's code style, in one version on every release: the layout clang-format gives
    # changes from version to version, so no other version's answer counts.
    clang-format-19
    # The shell scripts' check.
    shellcheck
    # The format and shell-script checks take the project's files from its repository.
    git
    # Checking the installed application and its Debian package: the desktop entry and AppStream
    # validators, CPack's dependency finder (dpkg-shlibdeps), Debian's policy checker, and the X
    # tools that find the started program's window.
    desktop-file-utils
    appstream
    dpkg-dev
    lintian
    x11-utils
)

exec "$(dirname "${BASH_SOURCE[0]}")/install-packages.sh" "${packages[@]}"
