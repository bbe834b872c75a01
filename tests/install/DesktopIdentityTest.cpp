// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include "ProgramIdentity.h"
#include "toolkit/TApplication.h"

// The desktop matches a running program to its installed entry by the names the program gives
// itself: the desktop file name (the Wayland app id) and the application name (the X11 window
// class, checked on the real window by the installed-tree test).
TEST(DesktopIdentity, TheProgramIsNamedByItsDesktopEntryAndItsTitle) {
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), QUILLECT_APP_ID);
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), toolkit::Application->Title());
}
