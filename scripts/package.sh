#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what Quillect needs (through sudo where the user is not root), builds it in ./build and
# makes its Debian package there, ready for `sudo apt install ./build/quillect_<version>_<arch>.deb`.
# Started as root for a person (sudo), it installs as root and builds as that person.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=scripts/lib/invoking-user.sh
source scripts/lib/invoking-user.sh

scripts/lib/install-package-sets.sh program package </dev/null
person=$(invoking_user)
if [[ -n ${person} ]]; then
    continue_as "${person}" "$@"
fi

# The tree the test suite and the program are built in too, as a packager builds it; what the
# package holds is built, not the tests.
cmake --preset program
cmake --build --preset program -j"$(nproc)" --target quillect quillect_desktop_files
# CPack reads the package's settings from packaging/CMakeLists.txt; its dependencies come from
# the libraries the program links.
(cd build && cpack -G DEB)
