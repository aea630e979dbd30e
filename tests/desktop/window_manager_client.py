# SPDX-License-Identifier: MIT
"""The real program under a window manager, seen through the X server: its window's frame
centred on the screen, each message box's frame centred over the window and its title whole in
the box's title bar, and the typical order typed in bursts with no delay between keys.

Usage: /usr/bin/python3 window_manager_client.py WM PROGRAM OUT_DIR WM_PID
Exits non-zero with a message on the first check that fails; saves the Summary box's screenshot
in OUT_DIR.
"""

import os
import subprocess
import sys

from title_bar import (CheckFailed, Rect, client_rect, frame_rect, output, screen_rect,
                       title_ink, wait_for)

# How far a centre may lie from where it belongs: a frame of odd size centres to a half pixel,
# and a window manager may round its frame's place either way.
CENTRE_SLACK = 3
# How much narrower or wider a title's ink may be than the same title drawn with room: an
# edge pixel of anti-aliased text may fall either side of the background's colour.
INK_SLACK = 2
BOX_TITLES = ["Dovrane Summary", "Customer Order", "Numeric Test"]


def keys(*names):
    """Real X key events, one burst with no delay between them."""
    output("xdotool", "key", "--clearmodifiers", "--delay", "0", *names)


def visible_windows(title):
    return output("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").split() \
        if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          capture_output=True).returncode == 0 else []


def active_window():
    result = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def work_area():
    text = output("xprop", "-root", "_NET_WORKAREA")
    if "=" not in text:
        return screen_rect()
    x, y, width, height = (int(part) for part in text.split("=", 1)[1].split(",")[:4])
    return Rect(x, y, width, height)


def centred(inner, outer):
    (x, y), (cx, cy) = inner.centre(), outer.centre()
    return abs(x - cx) <= CENTRE_SLACK and abs(y - cy) <= CENTRE_SLACK


def wait_centred(what, window, outer):
    """The window's frame once it is centred over `outer()`; the last place seen if never."""
    seen = []

    def probe():
        frame = frame_rect(window)
        seen.append(frame)
        return frame if centred(frame, outer()) else None
    try:
        return wait_for(f"{what} to be centred", probe)
    except CheckFailed:
        raise CheckFailed(f"{what} is not centred: frame {seen[-1]}, centre "
                          f"{seen[-1].centre()}, over {outer()} with centre "
                          f"{outer().centre()}") from None


class Session:
    def __init__(self, wm, program, out_dir):
        self.wm, self.out_dir = wm, out_dir
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="en_US.UTF-8")
        self.process = subprocess.Popen([program], env=environment)
        self.window = wait_for("the window Orvanne", lambda: next(iter(visible_windows("Orvanne")),
                                                                   None))
        wait_for("the window to be active", lambda: active_window() == self.window)
        self.reference_ink = {}

    def check_window_centred(self):
        frame = wait_centred("the window", self.window, work_area)
        print(f"window: frame {frame} centred on the work area {work_area()}")

    def measure_reference_titles(self):
        """Each box's title as the window manager draws it in the window's title bar, which is
        wide enough for it."""
        for title in BOX_TITLES:
            self.reference_ink[title] = title_ink(self.window, title)[1]

    def open_box(self, title, *typed):
        keys(*typed)
        box = wait_for(f"the box {title!r}", lambda: next(iter(visible_windows(title)), None))
        boxes = sum(len(visible_windows(other)) for other in BOX_TITLES)
        if boxes != 1:
            raise CheckFailed(f"{boxes} message boxes at once after {typed}")
        wait_for(f"the box {title!r} to be active", lambda: active_window() == box)
        return box

    def check_box(self, title, box):
        frame = wait_centred(f"the box {title!r}", box, lambda: frame_rect(self.window))
        _, width = title_ink(box, title)
        whole = self.reference_ink[title]
        if abs(width - whole) > INK_SLACK:
            raise CheckFailed(f"the title {title!r} of its box is drawn {width} px wide, and "
                              f"{whole} px where it has room: it is cut short")
        print(f"box {title!r}: frame {frame} centred over the window, title whole "
              f"({width} px, {whole} px with room)")
        return frame

    def close_box(self, box):
        keys("Return")
        wait_for("the box to close", lambda: not any(box in visible_windows(title)
                                                     for title in BOX_TITLES))
        wait_for("the window to be active again", lambda: active_window() == self.window)

    def screenshot(self, name):
        path = os.path.join(self.out_dir, name)
        output("import", "-window", "root", path)
        print(f"screenshot {path}")

    def run(self):
        self.check_window_centred()
        self.measure_reference_titles()
        # Each box, typed at once from a fresh start: Summary and New Order with no order, then
        # a quantity that is not numeric.
        empty_summary = None
        for title, typed in [("Dovrane Summary", ["alt+s"]), ("Customer Order", ["alt+n"]),
                             ("Numeric Test", ["a", "Return"])]:
            box = self.open_box(title, *typed)
            frame = self.check_box(title, box)
            empty_summary = empty_summary or frame
            self.close_box(box)
        # The typical order in one burst: 3 Espresso, Esc, 1 Cappuccino, New Order, Summary.
        box = self.open_box("Dovrane Summary", "BackSpace", "3", "alt+o", "Return", "Escape",
                            "1", "Return", "alt+n", "alt+s")
        summary = self.check_box("Dovrane Summary", box)
        # The summary of a closed order has two lines where "No data to summarize" has one.
        if summary.height <= empty_summary.height:
            raise CheckFailed(f"the Summary box after the order ({summary}) is no taller than "
                              f"the one with no order ({empty_summary}): no order was closed")
        self.screenshot(f"summary-{self.wm}.png")
        self.close_box(box)
        keys("alt+x")
        wait_for("the program to end after Alt+X", lambda: self.process.poll() is not None)
        if self.process.returncode != 0:
            raise CheckFailed(f"the program ended with status {self.process.returncode}")


def wait_for_window_manager(wm_pid):
    def probe():
        if subprocess.run(["kill", "-0", str(wm_pid)]).returncode != 0:
            raise CheckFailed("the window manager ended")
        return "window id" in output("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")
    wait_for("the window manager to manage windows", probe)


def main():
    wm, program, out_dir, wm_pid = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    session = None
    try:
        wait_for_window_manager(wm_pid)
        session = Session(wm, program, out_dir)
        session.run()
    except CheckFailed as failure:
        if session is not None:
            session.screenshot(f"failed-{wm}.png")
        sys.exit(f"FAIL under {wm}: {failure}")
    finally:
        if session is not None and session.process.poll() is None:
            session.process.kill()
    print(f"PASS under {wm}")


main()
