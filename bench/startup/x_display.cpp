// SPDX-License-Identifier: MIT
#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace orvanne::bench {
namespace {

// A window may be gone by the time its title is asked for; that is no error for the watcher.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// Reads the display number Xvfb writes once it takes clients.
std::string readDisplayNumber(int fd) {
    std::string number;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

}  // namespace

PrivateXServer::PrivateXServer() {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
        // -noreset: a server that resets when its last client leaves refuses the next one for
        // as long as the reset takes, which a busy machine makes long enough to see.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    const std::string number = readDisplayNumber(ready[0]);
    close(ready[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (is it installed?)");
    displayName_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

MapWatcher::MapWatcher(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + displayName);
    XSetErrorHandler(ignoreXError);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

MapWatcher::~MapWatcher() { XCloseDisplay(display_); }

bool MapWatcher::waitForMap(std::string_view title, std::chrono::milliseconds timeout,
                            const std::function<bool()>& keepWaiting) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && isTitled(event.xmap.window, title)) {
                XWindowAttributes attributes{};
                XGetWindowAttributes(display_, event.xmap.window, &attributes);
                mappedWidth_ = attributes.width;
                return true;
            }
        }
        if (!keepWaiting()) return false;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    return false;
}

// Toolkits write the title as UTF-8 into _NET_WM_NAME and, in some encoding, into WM_NAME; an
// ASCII title reads the same in either.
bool MapWatcher::isTitled(unsigned long window, std::string_view title) {
    const Atom names[] = {XInternAtom(display_, "_NET_WM_NAME", False), XA_WM_NAME};
    for (const Atom property : names) {
        Atom type = None;
        int format = 0;
        unsigned long length = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const int status =
            XGetWindowProperty(display_, window, property, 0, 1024, False, AnyPropertyType, &type,
                               &format, &length, &remaining, &data);
        if (status != Success || data == nullptr) continue;
        const bool matches =
            format == 8 && std::string_view(reinterpret_cast<const char*>(data), length) == title;
        XFree(data);
        if (matches) return true;
    }
    return false;
}

}  // namespace orvanne::bench
