#pragma once

// The window's fixture is shared from tests/support; this name stays until every test of the
// program includes it from there.
#include "support/app/MainWindow.h"
