// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "os/posix/ThreadName.h"

#include <pthread.h>

namespace os {

void NameThread(std::thread& thread, const char* name) {
    // Linux takes at most 15 bytes and refuses a longer name, which only goes unnamed then.
    ::pthread_setname_np(thread.native_handle(), name);
}

}  // namespace os
