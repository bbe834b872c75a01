#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program reads no command line: options that Qt itself would act on (a platform that does
# not exist, a style, a file of style sheets) must change nothing, so the program starts and runs
# until it is told to stop.
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=offscreen
"${program}" -platform no-such-platform -style no-such-style -stylesheet /nonexistent --help &
pid=$!
sleep 2
if ! kill -0 "${pid}" 2>/dev/null; then
    wait "${pid}" || true
    echo "quillect ended on its own: it read its command line" >&2
    exit 1
fi
kill -TERM "${pid}"
wait "${pid}" || true
echo "quillect ran with its command line ignored"
