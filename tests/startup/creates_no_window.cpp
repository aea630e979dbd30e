// SPDX-License-Identifier: MIT
// Usage: creates_no_window PROGRAM [ARG...]        (with DISPLAY set, e.g. under with_xvfb)
// Runs PROGRAM on the display and watches the root window while it runs. Exits 0 when PROGRAM
// ends by itself within ORVANNE_WAIT_SECONDS (the suite's one wait limit; 60 s when unset)
// without having made any window there, 1 when it makes one (and is
// then stopped) or runs on, 2 when the watch cannot start. Says which, with PROGRAM's status.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::chrono::seconds waitLimit() {
    const char* setting = std::getenv("ORVANNE_WAIT_SECONDS");
    constexpr long kUnset = 60;
    if (setting == nullptr) return std::chrono::seconds(kUnset);
    char* end = nullptr;
    const long seconds = std::strtol(setting, &end, 10);
    const bool valid = end != setting && *end == '\0' && seconds > 0 && seconds <= 86400;
    return std::chrono::seconds(valid ? seconds : kUnset);
}

// Whether a window was made on the screen since the last call: its CreateNotify event.
bool windowCreated(Display* display) {
    bool created = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) created = true;
    }
    return created;
}

int stop(pid_t pid, const char* why) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("creates_no_window: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "creates_no_window: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The server watches for us from here on, before the program can make anything.
    XSync(display, False);

    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    const auto limit = waitLimit();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (windowCreated(display)) return stop(pid, "the program made a window");
        if (std::chrono::steady_clock::now() > deadline) {
            const std::string why =
                "the program still ran after " + std::to_string(limit.count()) + " s";
            return stop(pid, why.c_str());
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 20);
    }
    // A round trip takes in whatever the server did before the program ended.
    XSync(display, False);
    if (windowCreated(display)) {
        std::printf("creates_no_window: the program made a window\n");
        return 1;
    }
    XCloseDisplay(display);
    if (WIFEXITED(status)) {
        std::printf("creates_no_window: no window; the program ended with status %d\n",
                    WEXITSTATUS(status));
    } else {
        std::printf("creates_no_window: no window; the program ended by signal %d\n",
                    WTERMSIG(status));
    }
    return 0;
}
