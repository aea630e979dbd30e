# SPDX-License-Identifier: MIT
"""The real program under a window manager on a bare X server: window_checks.py's checks.

Usage: /usr/bin/python3 window_manager_client.py WM PROGRAM OUT_DIR WM_PID
       (tests/support on PYTHONPATH)
Exits non-zero with a message on the first check that fails; saves the Summary box's screenshot
in OUT_DIR.
"""

import os
import subprocess
import sys

import program_state
from checks import watch_program
from title_bar import CheckFailed, output, wait_for
from window_checks import ProgramChecks, active_window, visible_windows


def keys(*names):
    """Real X key events, one burst with no delay between them."""
    output("xdotool", "key", "--clearmodifiers", "--delay", "0", *names)


def screenshot(path):
    output("import", "-window", "root", path)
    print(f"screenshot {path}")


def check_theme(pid):
    """The platform theme the desktop makes Qt load, so that the checks are of it."""
    theme = os.environ.get("EXPECT_THEME_LIBRARY")
    if not theme:
        return
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        if theme not in maps.read():
            raise CheckFailed(f"the program did not load {theme}")
    print(f"platform theme: {theme}")


def wait_for_window_manager(wm_pid):
    """Until the window manager advertises itself on the root window and, where it makes one
    (WINDOW_MANAGER_READY_FILE), the file that says it takes new windows."""
    ready_file = os.environ.get("WINDOW_MANAGER_READY_FILE")

    def probe():
        if subprocess.run(["kill", "-0", str(wm_pid)]).returncode != 0:
            raise CheckFailed("the window manager ended")
        return "window id" in output("xprop", "-root", "_NET_SUPPORTING_WM_CHECK") and \
            (not ready_file or os.path.exists(ready_file))
    wait_for("the window manager to manage windows", probe)


def wait_for_window(process):
    try:
        return wait_for("the window Orvanne",
                        lambda: next(iter(visible_windows("Orvanne")), None))
    except CheckFailed as failure:
        raise CheckFailed(f"{failure}\n{program_state.describe(process)}") from None


def main():
    wm, program, out_dir, wm_pid = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    process = None
    try:
        wait_for_window_manager(wm_pid)
        process = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                                       LC_ALL="en_US.UTF-8"))
        watch_program(process)
        window = wait_for_window(process)
        wait_for("the window to be active", lambda: active_window() == window)
        check_theme(process.pid)
        ProgramChecks(process, window, keys, screenshot, out_dir, wm).run()
    except CheckFailed as failure:
        if process is not None:
            screenshot(os.path.join(out_dir, f"failed-{wm}.png"))
            failure = f"{failure}\n{program_state.focus()}"
        sys.exit(f"FAIL under {wm}: {failure}")
    finally:
        if process is not None and process.poll() is None:
            process.kill()
    print(f"PASS under {wm}")


main()
