// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A name for a thread of the layer's own, as profilers and debuggers show it. How a thread is
// named is each system's own (Linux's pthread_setname_np, linux/ThreadName.cpp); a system that
// names none leaves it as it is.

#include <thread>

namespace os {

/// Names `thread`; only a wish, which nothing depends on.
void NameThread(std::thread& thread, const char* name);

}  // namespace os
