#!/usr/bin/env bash
# Installs what Quillect needs, builds it in ./build and makes its Debian package there, ready
# for `apt install ./build/quillect_<version>_<arch>.deb`.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-dependencies.sh </dev/null

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
# CPack reads the package's settings from packaging/CMakeLists.txt; its dependencies come from
# the libraries the program links.
(cd build && cpack -G DEB)
