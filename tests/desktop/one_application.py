# SPDX-License-Identifier: MIT
"""Checks that the running program is one application on the AT-SPI bus: the one with its
window, and no other under its process or its name (a toolkit the platform theme starts can
register one of its own).

Usage: /usr/bin/python3 one_application.py PID NAME WINDOW_TITLE SECONDS
Exits non-zero with a message when the check fails.
"""

import sys
import time

import pyatspi

from checks import program_ended


def applications_of(pid, name):
    desktop = pyatspi.Registry.getDesktop(0)
    return [app for app in desktop
            if app is not None and (app.get_process_id() == pid or app.name == name)]


def has_window(app, title):
    app.clearCache()
    return any(child is not None and child.name == title for child in app)


def main():
    pid, name, title, seconds = int(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
    deadline = time.monotonic() + seconds
    seen = []
    # Every application of the process registers before the window is made, so once the
    # window is listed every one of them is.
    while time.monotonic() < deadline:
        try:
            seen = applications_of(pid, name)
            if any(has_window(app, title) for app in seen):
                break
        except Exception as error:  # the bus's tree changes while the program starts
            seen = [error]
        if ended := program_ended():
            sys.exit(f"FAIL: the program ended ({ended}) before it showed the window {title!r}")
        time.sleep(0.05)
    else:
        sys.exit(f"FAIL: no application with the window {title!r} within {seconds} s "
                 f"(seen: {seen!r})")
    described = [f"{app.name!r} (process {app.get_process_id()}, {app.childCount} children)"
                 for app in seen]
    if len(seen) != 1:
        sys.exit(f"FAIL: {len(seen)} applications for the program: {', '.join(described)}")
    print(f"one application: {described[0]}")


main()
