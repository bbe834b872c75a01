// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

/// Makes Qt measure on an X display, as a user's desktop shows the window: the session's own
/// display, or else a virtual one (Xvfb) with a window manager (openbox), started here and ended
/// when the benchmark exits. Never the offscreen platform, which paints nothing to a screen.
/// Returns what the benchmark prints about where it measured.
std::string useXDisplay();
