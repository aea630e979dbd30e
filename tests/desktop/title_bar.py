# SPDX-License-Identifier: MIT
"""What a window manager shows of an X window, read from the X server: the window's frame from
its _NET_FRAME_EXTENTS, the pixels of its title bar, and how wide the title is drawn in it.

The title's width is read without knowing the window manager's theme: the title bar is grabbed
with the title, then with a blank title, and the columns that differ are the title's ink; the
buttons and the icon are the same in both and drop out. A title drawn whole is as wide as the
same title in a window wide enough for it; a title cut short, with an ellipsis or without, is
narrower.
"""

import collections
import itertools
import subprocess
import time

import checks
from checks import CheckFailed
from checks import TIMEOUT_SECONDS as WAIT_SECONDS

# The X display whose screen shows the windows, where it is not the one that holds them: a
# nested compositor's XWayland holds them, and the X server it draws in shows them.
SCREEN_DISPLAY = None


def output(*command, env=None):
    return subprocess.run(command, check=True, capture_output=True, text=True, env=env).stdout


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe() until it gives something true, and returns that. Reading the X server fails
    now and then while a window maps or goes; any other error is the test's own fault."""
    return checks.wait_for(what, probe, seconds,
                           tolerated=(subprocess.CalledProcessError, ValueError))


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def __repr__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


def client_rect(window):
    info = {}
    for line in output("xwininfo", "-id", str(window)).splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return Rect(int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))


def frame_extents(window):
    """(left, right, top, bottom), or None while the window manager has not said them."""
    text = output("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
    if "=" not in text:
        return None
    return tuple(int(part) for part in text.split("=", 1)[1].split(","))


def frame_rect(window):
    left, right, top, bottom = wait_for(f"the frame extents of window {window}",
                                        lambda: frame_extents(window))
    client = client_rect(window)
    return Rect(client.x - left, client.y - top, client.width + left + right,
                client.height + top + bottom)


def screen_rect():
    width, height = output("xdotool", "getdisplaygeometry").split()
    return Rect(0, 0, int(width), int(height))


def grab(rect):
    """The pixels of a rectangle of the screen, as rows of (r, g, b)."""
    display = ["-display", SCREEN_DISPLAY] if SCREEN_DISPLAY else []
    data = subprocess.run(["import", *display, "-window", "root", "-crop", f"{rect.width}x{rect.height}"
                           f"+{rect.x}+{rect.y}", "+repage", "-depth", "8", "ppm:-"],
                          check=True, capture_output=True).stdout
    # P6, width, height, maximum value, one blank, then the samples.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    samples = data[at + 1:]
    width, height = int(fields[1]), int(fields[2])
    return [[tuple(samples[(row * width + column) * 3:(row * width + column) * 3 + 3])
             for column in range(width)] for row in range(height)]


def title_bar_rect(window):
    """The strip of the frame above the client area."""
    frame = frame_rect(window)
    top = client_rect(window).y - frame.y
    if top <= 0:
        raise CheckFailed(f"window {window} has no title bar (frame {frame})")
    return Rect(frame.x, frame.y, frame.width, top)


def title(window):
    text = output("xprop", "-id", str(window), "-notype", "_NET_WM_NAME")
    return text.split("=", 1)[1].strip()[1:-1] if "=" in text else ""


def set_title(window, text):
    """Sets the title as a client would, in both the old and the UTF-8 property."""
    output("xprop", "-id", str(window), "-f", "_NET_WM_NAME", "8u", "-set", "_NET_WM_NAME", text)
    output("xprop", "-id", str(window), "-f", "WM_NAME", "8s", "-set", "WM_NAME", text)


# Set before the blank title and the title measured, and unlike both: the title bar as it
# stood at first may not show the window's title yet (a window manager that draws a new
# window's title late), and a blank title would then change nothing in it.
FIRST_TITLE = "WWWWWWWWWW"


def title_ink(window, text, seconds=WAIT_SECONDS):
    """(first column, width) of the title `text` as drawn in the window's title bar; the title
    the window had is put back. After a first title unlike both, the title bar is grabbed blank
    and with the title, in turn, each grab once its ink differs from the one before, until two
    titled grabs in a row give the same ink: a window manager that draws late is read again. The ink is what stands out from each
    row's own background, so that the title bar's look changing meanwhile (the window becoming
    active, say) is not taken for the title drawn or gone. The title is set again while its
    drawing is awaited and the title bar stands unchanged, for a window manager that merged two
    changes into one. A title bar with no room for any of the title never changes, and fails
    after `seconds`."""
    was = title(window)
    strip = title_bar_rect(window)
    deadline = time.monotonic() + seconds
    before = ink_of(wait_for(f"the title bar of window {window}", lambda: settled(strip),
                             seconds))
    inks = []
    try:
        for wanted in itertools.chain([FIRST_TITLE], itertools.cycle([" ", text])):
            set_title(window, wanted)
            seen = collections.Counter()
            try:
                [now] = wait_for(f"the title bar of window {window} to show {wanted!r}",
                                 lambda: changed_or_set_again(window, wanted, strip, before,
                                                              seen),
                                 max(deadline - time.monotonic(), 0))
            except CheckFailed as failure:
                raise CheckFailed(f"{failure}: of its grabs {seen['moving']} changed while "
                                  f"grabbed, {seen['unchanged']} stood as before; the title "
                                  f"bar of {int(window):#x} {strip}, the title "
                                  f"{title(window)!r}, the active window "
                                  f"{active_window_id()}") from None
            if wanted == text:
                inks.append(sorted(now - before))
                if len(inks) >= 2 and inks[-1] == inks[-2]:
                    break
            before = now
    finally:
        set_title(window, was)
    columns = inks[-1]
    if not columns:
        raise CheckFailed(f"no title drawn in the title bar of window {window}")
    return columns[0], columns[-1] - columns[0] + 1


def ink_of(pixels):
    """The columns where some pixel stands out from its row's most common colour: the title,
    the buttons and the icon, whatever the title bar's colours or a gradient from top to
    bottom."""
    columns = set()
    for row in pixels:
        background = collections.Counter(row).most_common(1)[0][0]
        columns.update(column for column, pixel in enumerate(row) if ink(pixel, background))
    return frozenset(columns)


# How far a pixel's colour must stand out to be ink. A compositor blends the frame's rounded
# corners with what lies behind them, and redraws them a shade apart.
INK_CONTRAST = 32


def ink(pixel, background):
    return max(abs(a - b) for a, b in zip(pixel, background)) >= INK_CONTRAST


def active_window_id():
    text = output("xprop", "-root", "_NET_ACTIVE_WINDOW")
    return text.split("#", 1)[1].strip() if "#" in text else None


def settled(rect):
    """The pixels, once two grabs in a row agree (the window manager has drawn)."""
    first = grab(rect)
    return first if grab(rect) == first else None


def changed_or_set_again(window, wanted, rect, before, seen):
    """The title bar's ink, in a list, once it differs from `before`; while it stands
    unchanged, the title is set again (not while it is being drawn, which setting it would only
    prolong). `seen` counts the grabs that changed while grabbed ("moving") and those that stood
    as before."""
    now = settled(rect)
    if now is None:
        seen["moving"] += 1
        return None
    now = ink_of(now)
    if now == before:
        seen["unchanged"] += 1
        set_title(window, wanted)
        return None
    # In a list, which is true even where the title bar has no ink at all.
    return [now]


