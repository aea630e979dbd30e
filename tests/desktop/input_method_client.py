# SPDX-License-Identifier: MIT
"""Keys that an input method keeps before it gives their text: a dead key, Compose, and a pinyin
composition under IBus and under Fcitx 5, each followed by digits, typed in one burst with real
X keys into the quantity box, the program started afresh for each trial.

As a test (ORVANNE_CHECK=1), each trial waits until the box holds the text the keys must give
and then for a while of quiet in which it does not change, and the run fails when a trial ends
with other text: a key lost, doubled or out of order. Otherwise it measures, for the program and
for the stock Qt peer that ORVANNE_PEER names, how long the whole text takes to show after the
burst, and prints for each the median and quartiles of ORVANNE_TRIALS trials (default 10), in
how many trials the whole text showed, and the ratio of the medians.

Usage: /usr/bin/python3 input_method_client.py PROGRAM OUTPUT_DIR
Environment: ORVANNE_TRIALS, ORVANNE_PEER, ORVANNE_CASES (names to run, separated by ";";
default all).
"""

import os
import signal
import statistics
import subprocess
import sys
import time

import pyatspi

from checks import TIMEOUT_SECONDS
from key_order_client import application, descendants, showing, wait_until
from keyboards import Keyboard, fcitx5_has_focus, start_fcitx5, start_ibus, stop_input_method

CHECKING = os.environ.get("ORVANNE_CHECK") == "1"
QUIET_SECONDS = 0.4

# name: (setxkbmap's arguments, the input method started for it (None: the toolkit's own), the
# keys, the text they must give).
CASES = {
    "dead key (de)": ("-layout de", None, "dead_circumflex 3 4", "\u00b34"),
    "compose (us, compose:ralt)": ("-layout us -option compose:ralt", None,
                                   "Multi_key 3 4", "\u00be"),
    "IBus pinyin pre-edit": ("-layout us", lambda env: start_ibus(env, "libpinyin"),
                             "n i space 3", "\u4f603"),
    "Fcitx 5 pinyin pre-edit": ("-layout us", lambda env: start_fcitx5(env, "pinyin"),
                                "n i space 3", "\u4f603"),
}

# Fcitx 5 makes a window's input context only once the window has the focus: keys typed before
# it has pass as they are.
INPUT_CONTEXT_READY = {
    "Fcitx 5 pinyin pre-edit": fcitx5_has_focus,
}


def window_of(app):
    app.clearCache()
    return next((top for top in app if top is not None and showing(top)), None)


def quantity_box(window):
    return next(a for a in descendants(window) if a.getRole() == pyatspi.ROLE_TEXT)


def text_of(box):
    box.clearCache()
    return box.queryText().getText(0, -1)


def focused(accessible):
    accessible.clearCache()
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def centre(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def started(program, environment, input_context_ready=None):
    process = subprocess.Popen([program], env=environment)
    app = wait_until(lambda: application(process.pid))
    window = wait_until(lambda: window_of(app))
    box = quantity_box(window)
    if not focused(box):
        subprocess.run(["xdotool", "mousemove", *map(str, centre(box)), "click", "1"],
                       check=True)
    wait_until(lambda: focused(box))
    if input_context_ready is not None:
        wait_until(lambda: input_context_ready(environment))
    return process, window, box


def settled_text(box, expected):
    """The box's text once it has been `expected` (or anything else, at the wait's limit) for
    QUIET_SECONDS unchanged."""
    last, since = None, time.monotonic()
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        now = text_of(box)
        if now != last:
            last, since = now, time.monotonic()
        elif now == expected and time.monotonic() - since >= QUIET_SECONDS:
            break
        time.sleep(0.02)
    return last


def check_trial(program, environment, keys, expected, ready):
    process, _window, box = started(program, environment, ready)
    try:
        subprocess.run(["xdotool", "key", "--delay", "0", *keys.split()], check=True)
        return settled_text(box, expected)
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()


def latency_trial(program, environment, keys, expected, ready):
    """Seconds from the start of the burst until the box shows `expected`, and whether it did
    (else the seconds are the wait's limit)."""
    process, _window, box = started(program, environment, ready)
    try:
        begun = time.monotonic()
        subprocess.run(["xdotool", "key", "--delay", "0", *keys.split()], check=True)
        deadline = begun + TIMEOUT_SECONDS
        while (shown := text_of(box) == expected) is False and time.monotonic() < deadline:
            time.sleep(0.005)
        return time.monotonic() - begun, shown
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()


def main():
    program = sys.argv[1]
    peer = os.environ.get("ORVANNE_PEER") or None
    trials = int(os.environ.get("ORVANNE_TRIALS", "10"))
    names = os.environ.get("ORVANNE_CASES")
    failed = False
    for name, (layout, input_method, keys, expected) in CASES.items():
        if names is not None and name not in names.split(";"):
            continue
        Keyboard(layout)
        environment = dict(os.environ, LC_ALL="en_US.UTF-8", QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("QT_IM_MODULE", None)
        daemon = input_method(environment) if input_method is not None else None
        ready = INPUT_CONTEXT_READY.get(name)
        try:
            if CHECKING:
                seen = [check_trial(program, environment, keys, expected, ready)
                        for _ in range(trials)]
                wrong = [s for s in seen if s != expected]
                failed = failed or bool(wrong)
                print(f"{name} | {trials - len(wrong)}/{trials}"
                      + (f" | wrong: {wrong!r}" if wrong else ""), flush=True)
            else:
                ours, line = timings(program, environment, keys, expected, ready, trials)
                line = f"{name} | program {line}"
                if peer is not None:
                    stock, peer_line = timings(peer, environment, keys, expected, ready, trials)
                    line += f" | stock {peer_line} | ratio {ours / stock:.2f}"
                print(line, flush=True)
        finally:
            stop_input_method(daemon)
    if CHECKING and failed:
        print("FAIL: keys that an input method kept gave other text", file=sys.stderr)
        return 1
    return 0


def timings(program, environment, keys, expected, ready, trials):
    """The median of the trials' times and a line of it, its quartiles and the trials in which
    the whole text showed."""
    seen = [latency_trial(program, environment, keys, expected, ready) for _ in range(trials)]
    times = [seconds * 1000 for seconds, _ in seen]
    # Quartiles need two trials; of one, all three are its time.
    low, middle, high = statistics.quantiles(times, n=4) if len(times) > 1 else times * 3
    shown = sum(1 for _, whole in seen if whole)
    return middle, (f"median {middle:.0f} ms (quartiles {low:.0f}-{high:.0f}) | "
                    f"shown {shown}/{trials}")


if __name__ == "__main__":
    sys.exit(main())
