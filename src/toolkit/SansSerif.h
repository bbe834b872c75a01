// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace toolkit {

/// The sans-serif families to fall back on, best first. "Sans Serif" is the system's own
/// sans-serif where fontconfig serves the fonts. Windows knows no font by that name and may fall
/// back to a serif (under Wine to whichever font comes first): there the first of the usual
/// sans-serif families that is installed. Wine's own Tahoma comes last: Qt draws it with glyphs
/// missing.
QStringList SansSerifFamilies();

/// Lets the application's own font, which the message boxes use, fall back on those families
/// where the system's font of the name it gives is not installed; where it is, nothing changes.
void FallBackOnSansSerif();

}  // namespace toolkit
