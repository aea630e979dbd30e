# SPDX-License-Identifier: MIT
"""Checks of the running program's window and message boxes as a window manager shows them,
read from the X server of DISPLAY: the window's frame centred in the work area, each box's
frame centred over the window and its title whole, and the typical order typed in bursts with
no delay between keys. Shared by the tests under each window manager and in GNOME's Wayland
session.
"""

import os
import subprocess

from expected_texts import BOX_TITLES, CUSTOMER_ORDER, NUMERIC_TEST, SUMMARY_TITLE
from title_bar import (CheckFailed, Rect, client_rect, frame_rect, grab, output, screen_rect,
                       settled, title_ink, wait_for)

# How far a centre may lie from where it belongs: a frame of odd size centres to a half pixel,
# and a window manager may round its frame's place either way.
CENTRE_SLACK = 3
# How much narrower or wider a title's ink may be than the same title drawn with room: an
# edge pixel of anti-aliased text may fall either side of the background's colour.
INK_SLACK = 2


def visible_windows(title, pid):
    """The shown windows of process `pid` (their _NET_WM_PID) titled `title`: a window manager
    may give its frames the same title (mutter 48's frames are windows of a client of their own,
    "mutter-x11-frames")."""
    result = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                             "--name", f"^{title}$"], capture_output=True, text=True)
    return result.stdout.split() if result.returncode == 0 else []


def active_window():
    result = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def work_area():
    text = output("xprop", "-root", "_NET_WORKAREA")
    if "=" not in text:
        return screen_rect()
    return Rect(*(int(part) for part in text.split("=", 1)[1].split(",")[:4]))


def centred_across(inner, outer):
    return abs(inner.centre()[0] - outer.centre()[0]) <= CENTRE_SLACK


def centred(inner, outer):
    return centred_across(inner, outer) and \
        abs(inner.centre()[1] - outer.centre()[1]) <= CENTRE_SLACK


def wait_placed(what, probe):
    """probe() gives (frame, whether it is placed right); waits for the latter."""
    seen = []

    def placed():
        frame, right = probe()
        seen.append(frame)
        return frame if right else None
    try:
        return wait_for(what, placed)
    except CheckFailed:
        raise CheckFailed(f"timed out waiting for {what}: frame {seen[-1] if seen else None}, "
                          f"centre {seen[-1].centre() if seen else None}") from None


class ProgramChecks:
    """`keys(*names)` types real X key events in one burst; `screenshot(path)` saves the screen.
    The program's window must be shown and active."""

    def __init__(self, process, window, keys, screenshot, out_dir, name):
        self.process, self.window = process, window
        self.keys, self.screenshot, self.out_dir, self.name = keys, screenshot, out_dir, name
        self.reference_ink = {}

    def check_window(self):
        area = work_area()
        frame = wait_placed(f"the window's frame to be centred in the work area {area} "
                            f"(centre {area.centre()})",
                            lambda: (lambda f: (f, centred(f, area)))(frame_rect(self.window)))
        actions = output("xprop", "-id", self.window, "_NET_WM_ALLOWED_ACTIONS")
        if "_NET_WM_ACTION_MAXIMIZE" in actions:
            raise CheckFailed(f"the fixed-size window may be maximized: {actions.strip()}")
        print(f"window: frame {frame} centred in the work area {area}, no Maximize")

    def measure_reference_titles(self):
        """Each box's title as the window manager draws it in the window's title bar, which is
        wide enough for it."""
        for title in BOX_TITLES:
            self.reference_ink[title] = title_ink(self.window, title)[1]

    def open_box(self, title, *typed):
        self.keys(*typed)
        pid = self.process.pid
        box = wait_for(f"the box {title!r}",
                       lambda: next(iter(visible_windows(title, pid)), None))
        boxes = sum(len(visible_windows(other, pid)) for other in BOX_TITLES)
        if boxes != 1:
            raise CheckFailed(f"{boxes} message boxes at once after {typed}")
        wait_for(f"the box {title!r} to be active", lambda: active_window() == box)
        return box

    def check_box(self, title, box):
        """Centred over the window, its title whole; where the window manager attaches a modal
        box to its window with no title bar (GNOME Shell may), centred across the window."""
        window = frame_rect(self.window)

        def placed():
            frame = frame_rect(box)
            attached = frame.y == client_rect(box).y
            return frame, centred_across(frame, window) and (attached or centred(frame, window))
        frame = wait_placed(f"the box {title!r} to be centred over the window {window} "
                            f"(centre {window.centre()})", placed)
        if frame.y == client_rect(box).y:
            print(f"box {title!r}: frame {frame} attached to the window, centred across it")
            return
        _, width = title_ink(box, title)
        whole = self.reference_ink[title]
        if abs(width - whole) > INK_SLACK:
            raise CheckFailed(f"the title {title!r} of its box is drawn {width} px wide, and "
                              f"{whole} px where it has room: it is cut short")
        print(f"box {title!r}: frame {frame} centred over the window, title whole "
              f"({width} px, {whole} px with room)")

    def close_box(self, box):
        self.keys("Return")
        pid = self.process.pid
        wait_for("the box to close", lambda: not any(box in visible_windows(title, pid)
                                                     for title in BOX_TITLES))
        wait_for("the window to be active again", lambda: active_window() == self.window)

    def run(self):
        self.check_window()
        self.measure_reference_titles()
        # Each box, typed at once from a fresh start: Summary and New Order with no order, then
        # a quantity that is not numeric.
        no_data = None
        for title, typed in [(SUMMARY_TITLE, ["alt+s"]), (CUSTOMER_ORDER, ["alt+n"]),
                             (NUMERIC_TEST, ["a", "Return"])]:
            box = self.open_box(title, *typed)
            self.check_box(title, box)
            no_data = no_data or wait_for("the box's pixels", lambda: settled(client_rect(box)))
            self.close_box(box)
        # The typical order in one burst: 3 Espresso, Esc, 1 Cappuccino, New Order, Summary.
        box = self.open_box(SUMMARY_TITLE, "BackSpace", "3", "alt+o", "Return", "Escape",
                            "1", "Return", "alt+n", "alt+s")
        self.check_box(SUMMARY_TITLE, box)
        # The summary of a closed order is the information box, not "No data to summarize".
        if grab(client_rect(box)) == no_data:
            raise CheckFailed("the Summary box after the order shows what it showed with no "
                              "order: no order was closed")
        self.screenshot(os.path.join(self.out_dir, f"summary-{self.name}.png"))
        self.close_box(box)
        self.keys("alt+x")
        wait_for("the program to end after Alt+X", lambda: self.process.poll() is not None)
        if self.process.returncode != 0:
            raise CheckFailed(f"the program ended with status {self.process.returncode}")
