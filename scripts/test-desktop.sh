#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Tries the README's commands as a person at a desktop runs them, in a clean system of a Debian
# release (scripts/test-release.sh makes it): an ordinary account that may use sudo, at a display
# of its own, runs scripts/run.sh in its own clone and types its password where sudo asks; the
# window must be the account's, the clone hold no file of root's, and neither the run command
# nor the test command's installation may install, start or enable an SSH or Samba server
# (tests/desktop/person-at-desktop.sh).
#
# Usage (as root): scripts/test-desktop.sh [--keep] RELEASE [--whole-suite]
#   --whole-suite  run the whole test command as the account, not only its installation
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
keep=()
if [[ ${1:-} == --keep ]]; then
    keep=(--keep)
    shift
fi
release=${1:?usage: test-desktop.sh [--keep] RELEASE [--whole-suite]}
shift
exec scripts/test-release.sh "${keep[@]}" "${release}" tests/desktop/person-at-desktop.sh "$@"
