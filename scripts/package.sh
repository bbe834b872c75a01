#!/usr/bin/env bash
# Installs what Quillect needs, builds it in ./build and makes its Debian package there, ready
# for `apt install ./build/quillect_<version>_<arch>.deb`.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-dependencies.sh </dev/null

# The tree the test suite and the program are built in too, as a packager builds it; what the
# package holds is built, not the tests.
cmake --preset release
cmake --build --preset release -j"$(nproc)" --target quillect quillect_desktop_files
# CPack reads the package's settings from packaging/CMakeLists.txt; its dependencies come from
# the libraries the program links.
(cd build && cpack -G DEB)
