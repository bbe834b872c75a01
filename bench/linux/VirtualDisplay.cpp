// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "linux/VirtualDisplay.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "linux/ChildProcess.h"

namespace {

pid_t server = -1;
pid_t windowManager = -1;

void endDisplay() {
    for (pid_t process : {windowManager, server}) {
        if (process > 0) {
            ::kill(process, SIGTERM);
            ::waitpid(process, nullptr, 0);
        }
    }
}

// Xvfb writes the display number it took to a descriptor of ours once it takes clients. It does
// not reset when its last client leaves, which would remake its sockets under the next client.
std::string startServer() {
    int ready[2];
    if (::pipe(ready) != 0) {
        quitBenchmark("cannot make a pipe for Xvfb");
    }
    server = startProgram({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                           "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    ::close(ready[1]);
    std::string number;
    char c;
    while (::read(ready[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(ready[0]);
    if (number.empty()) {
        quitBenchmark("Xvfb did not start (scripts/lib/install-package-sets.sh installs it)");
    }
    return ":" + number;
}

// A window manager is at work once it names its check window on the root window.
bool windowManagerRunning(const std::string& display) {
    const std::string command = "DISPLAY=" + display +
                                " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null"
                                " | grep -q 'window id'";
    return std::system(command.c_str()) == 0;
}

}  // namespace

std::string useXDisplay() {
    std::string where;
    if (const char* own = std::getenv("DISPLAY"); own != nullptr && *own != '\0') {
        where = std::string("the display ") + own;
    } else {
        std::atexit(endDisplay);
        const std::string display = startServer();
        windowManager = startProgram({"openbox"}, {}, display);
        for (int attempt = 0; !windowManagerRunning(display); ++attempt) {
            if (attempt == 400) {
                quitBenchmark(
                    "openbox did not start (scripts/lib/install-package-sets.sh installs it)");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::setenv("DISPLAY", display.c_str(), 1);
        where = "a virtual display " + display + " (Xvfb) with openbox";
    }
    // A platform the session chose, offscreen say, is set aside: the figures are an X desktop's.
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return where;
}
