# SPDX-License-Identifier: MIT
"""Measures how often keys typed in one burst act in the order typed: starts the program afresh
for each trial, types a sequence with real X keys at a given delay between keys, waits until the
window has settled, and compares its captions, quantity, selected option and open message box
with what the sequence must give. Prints one line per sequence and delay: right/trials, and each
wrong outcome seen with its count.

As a test (ORVANNE_CHECK=1), each trial waits for the outcome expected and then for a while of
quiet in which nothing changes, and the run fails when any trial ends otherwise.

Usage: /usr/bin/python3 key_order_client.py PROGRAM OUTPUT_DIR
Environment: ORVANNE_TRIALS (default 10), ORVANNE_DELAYS (default "0 10 20 40 60", in ms),
ORVANNE_SEQUENCES (names to run, separated by ";"; default all), ORVANNE_ACCESSIBILITY_ON (1:
switch Qt's accessibility on, for runs with no screen reader to switch it on), ORVANNE_OVERLAP_MS
(type each burst as presses this many ms apart, each plain key let go after the next is down, in
place of the delays), ORVANNE_PLATFORM (wayland: run the program on the Wayland compositor of
WAYLAND_DISPLAY, with the keys typed on the X server that shows it; xwayland: run it as the
session starts it, through the compositor's XWayland at ORVANNE_XWAYLAND_DISPLAY with the
authority file ORVANNE_XWAYLAND_AUTHORITY, the keys typed on DISPLAY), ORVANNE_KEYBOARD
(setxkbmap's arguments for the keyboard to type on, "-layout us,ru", say), ORVANNE_GROUP (the
group of it to type on, from 0), ORVANNE_IBUS (1: with IBus running as the program's input
method; or the name of the IBus engine to run it with, libpinyin say), ORVANNE_FCITX5 (the input
method, pinyin say, to run Fcitx 5 with as the program's input method).
"""

import collections
import os
import signal
import subprocess
import sys
import time

import program_state
import pyatspi

from checks import TIMEOUT_SECONDS as LIMIT_SECONDS
from checks import program_ended, watch_program
from expected_texts import SUMMARY_TITLE
from figures import TYPICAL_SUMMARY_PROMPT, Order, summary_of, typical_order
from keyboards import Keyboard, fcitx5_has_focus, start_fcitx5, start_ibus, stop_input_method

SETTLE_SECONDS = 1.0
# Long enough for a key that a screen reader's bridge holds (up to 100 ms) to act.
QUIET_SECONDS = 0.4
CHECKING = os.environ.get("ORVANNE_CHECK") == "1"
# Bursts typed as overlapping presses this many ms apart, in place of xdotool's --delay.
OVERLAP_MS = int(os.environ["ORVANNE_OVERLAP_MS"]) if "ORVANNE_OVERLAP_MS" in os.environ else None

# The toolkit's platform plugin that each ORVANNE_PLATFORM must give; the program itself chooses
# XWayland in a session that draws no title bars.
PLATFORM_PLUGIN = {"wayland": "libqwayland-generic.so", "xwayland": "libqxcb.so"}.get(
    os.environ.get("ORVANNE_PLATFORM"))

BLANK = ("Item Amount", "SubTotal", "Tax", "Total Due")


def results(*values):
    return tuple(f"{head} {value}".strip() for head, value in zip(BLANK, values))


def summary_box(prompt):
    return f"{SUMMARY_TITLE}: {prompt}"


# The window with nothing in it and no box open.
CLEAR = (BLANK, "", "Cappuccino", None)
# A closed order of one Cappuccino, then 7 of them priced: what the Summary box sequences give.
SEVEN_AFTER_SUMMARY = (results(*Order().add("Cappuccino", 7).shown()), "7", "Cappuccino", None)

# name: (keys typed first, in steps each waited for until it has changed the outcome, or None;
# the burst; keys typed once it settled, with the outcome the burst must give before them, or
# None; the outcome expected: captions, quantity, selected option, box).
SEQUENCES = {
    "3 alt+o Return": (None, "3 alt+o Return", None,
                       (results(*Order().add("Espresso", 3).shown()), "3", "Espresso", None)),
    "2 alt+n after an item": (("1 Return",), "2 alt+n", None, CLEAR),
    "1 alt+c": (None, "1 alt+c", None,
                (results(*Order().add("Cappuccino", 1).shown()), "1", "Cappuccino", None)),
    "typical order, then Summary": (
        None, "3 alt+o Return Escape 1 Return alt+n alt+s", None,
        (BLANK, "", "Cappuccino", summary_box(TYPICAL_SUMMARY_PROMPT))),
    "alt+n Return (the Return closes the box)": (
        None, "alt+n Return", None, CLEAR),
    "box open: Return 5 alt+t 6": (
        ("alt+n",), "Return 5 alt+t 6", None, (BLANK, "5", "Latte", None)),
    "20 typical orders, then Summary": (
        None, " ".join(["3 alt+o Return Escape 1 Return alt+n"] * 20) + " alt+s", None,
        (BLANK, "", "Cappuccino", summary_box(summary_of(*[typical_order()] * 20)))),
    "1 2 alt+o Return alt+n alt+s": (
        None, "1 2 alt+o Return alt+n alt+s", None,
        (BLANK, "", "Cappuccino", summary_box(summary_of(Order().add("Espresso", 12))))),
    # A closed order first: its New Order leaves the window as it started, so it is a step alone.
    "Summary box, then 7 Return": (
        ("1 Return", "alt+n"), "alt+s Return 7 Return", None, SEVEN_AFTER_SUMMARY),
    # The same with the box shown before the burst: the keys come while the keyboard is handed
    # back from the box to the window.
    "Summary box shown, then Return 7 Return": (
        ("1 Return", "alt+n", "alt+s"), "Return 7 Return", None, SEVEN_AFTER_SUMMARY),
    # Space presses the button Tab moved the focus to, on its release: Clear for Next Item.
    "1 Return, Space on Clear": (
        None, "1 Return Tab Tab Tab space", None,
        (results(*Order().add("Cappuccino", 1).shown_cleared()), "", "Cappuccino", None)),
    "alt+n Escape 2 Return alt+n, then Summary": (
        None, "alt+n Escape 2 Return alt+n", ("alt+s", CLEAR),
        (BLANK, "", "Cappuccino", summary_box(summary_of(Order().add("Cappuccino", 2))))),
}


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def outcome(app):
    """Captions, quantity, selected option and open box of the application, read afresh."""
    app.clearCache()
    window = box = None
    for top in app:
        if top is None or not showing(top):
            continue
        if top.name == "Orvanne":
            window = top
        else:
            texts = [a.name for a in descendants(top) if a.getRole() == pyatspi.ROLE_LABEL and a.name]
            box = f"{top.name}: {' '.join(texts)}"
    if window is None:
        return None
    controls = list(descendants(window))
    for control in controls:
        control.clearCache()
    captions = tuple(a.name for description in BLANK for a in controls
                     if a.getRole() == pyatspi.ROLE_LABEL and a.description == description)
    quantity = next(a.queryText().getText(0, -1) for a in controls
                    if a.getRole() == pyatspi.ROLE_TEXT and a.name == "Quantity")
    selected = next((a.name.split("  ")[0] for a in controls
                     if a.getRole() == pyatspi.ROLE_RADIO_BUTTON
                     and a.getState().contains(pyatspi.STATE_CHECKED)), None)
    return captions, quantity, selected, box


def shows_another_text(now, expected):
    """Whether the box expected is open with other texts, which no key still to come can change."""
    box, expected_box = now[3], expected[3]
    return box is not None and expected_box is not None and box != expected_box and \
        box.split(": ", 1)[0] == expected_box.split(": ", 1)[0]


def settled(app, start, expected=None):
    """The outcome once it has changed from `start` (unless `start` is what is expected: a box
    may open and close between two looks) and then not changed for a while: for SETTLE_SECONDS,
    or when checking, for QUIET_SECONDS (after becoming the one expected, if given)."""
    quiet = QUIET_SECONDS if CHECKING else SETTLE_SECONDS
    deadline = time.monotonic() + LIMIT_SECONDS
    last, since = None, time.monotonic()
    while time.monotonic() < deadline:
        try:
            now = outcome(app)
        except Exception:  # the tree changes while a box opens or closes
            now = None
        if now != last:
            last, since = now, time.monotonic()
        elif now is not None and (now != start or expected == start) and \
                time.monotonic() - since >= quiet:
            if not CHECKING or expected is None or now == expected or \
                    shows_another_text(now, expected):
                return now
        time.sleep(0.05)
    return last


def overlapping(keys, apart):
    """xdotool commands pressing each key `apart` ms after the one before, as a hand does: a
    plain key is let go only after the next is down; a chord (alt+o) is let go before it."""
    commands, held = [], None
    for key in keys.split():
        commands += ["keydown", key]
        if held is not None:
            commands += ["keyup", held]
            held = None
        if "+" in key:
            commands += ["keyup", key]
        else:
            held = key
        commands += ["sleep", str(apart / 1000)]
    return commands + (["keyup", held] if held is not None else [])


KEYBOARD = None
FCITX5 = os.environ.get("ORVANNE_FCITX5")


def on_keyboard(keys):
    return KEYBOARD.keys_on_group(keys) if KEYBOARD is not None else keys


def type_keys(keys, delay):
    subprocess.run(["xdotool", "key", "--delay", str(delay), *on_keyboard(keys).split()],
                   check=True)


def type_burst(keys, delay):
    if OVERLAP_MS is None:
        type_keys(keys, delay)
    else:
        subprocess.run(["xdotool", *overlapping(on_keyboard(keys), OVERLAP_MS)], check=True)


def ready(app):
    """Whether the window is shown with the focus in the quantity box."""
    try:
        app.clearCache()
        return any(a.getRole() == pyatspi.ROLE_TEXT and a.name == "Quantity"
                   and a.getState().contains(pyatspi.STATE_FOCUSED)
                   for top in app if top is not None for a in descendants(top))
    except Exception:
        return False


def wait_until(probe):
    deadline = time.monotonic() + LIMIT_SECONDS
    while time.monotonic() < deadline:
        ended = program_ended()
        found = probe()
        if found:
            return found
        if ended:
            raise RuntimeError(f"the program ended ({ended})")
        time.sleep(0.05)
    raise RuntimeError("timed out")


def focus_of_program(environment):
    """Where the X focus is on the program's X server, to tell where lost keys went."""
    if "DISPLAY" not in environment:
        return "no X server"
    return program_state.focus(env=environment)


def trial(program, environment, sequence, delay):
    before, burst, after, expected = sequence
    process = subprocess.Popen([program], env=environment)
    watch_program(process)
    try:
        app = wait_until(lambda: application(process.pid))
        plugin = program_state.platform_plugin(process.pid)
        if PLATFORM_PLUGIN is not None and plugin != PLATFORM_PLUGIN:
            raise RuntimeError(f"the program runs on {plugin}, not on {PLATFORM_PLUGIN}")
        wait_until(lambda: ready(app))
        if FCITX5:
            # Fcitx 5 makes the window's input context once the window has the focus.
            wait_until(lambda: fcitx5_has_focus(environment))
        for step in before or ():
            start = outcome(app)
            type_keys(step, 100)
            settled(app, start)
        start = outcome(app)
        type_burst(burst, delay)
        if after is not None:
            keys, between = after
            settled(app, start, between)
            start = outcome(app)
            type_keys(keys, 100)
        found = settled(app, start, expected)
        if found != expected:
            print(f"{burst!r} at {delay} ms gave {found!r}; {focus_of_program(environment)}",
                  flush=True)
        return found
    finally:
        watch_program(None)
        process.send_signal(signal.SIGTERM)
        process.wait()


def main():
    program = sys.argv[1]
    trials = int(os.environ.get("ORVANNE_TRIALS", "10"))
    delays = [int(d) for d in os.environ.get("ORVANNE_DELAYS", "0 10 20 40 60").split()]
    names = os.environ.get("ORVANNE_SEQUENCES")
    chosen = [n for n in SEQUENCES if names is None or n in names.split(";")]
    environment = dict(os.environ, LC_ALL="en_US.UTF-8", QT_QPA_PLATFORM="xcb")
    if os.environ.get("ORVANNE_PLATFORM") == "wayland":
        # The program on the compositor of WAYLAND_DISPLAY; xdotool still types on DISPLAY.
        environment.update(QT_QPA_PLATFORM="wayland", XDG_SESSION_TYPE="wayland")
        del environment["DISPLAY"]
    elif os.environ.get("ORVANNE_PLATFORM") == "xwayland":
        # As a Wayland session starts it, on the compositor's XWayland; xdotool types on DISPLAY,
        # the X server that shows the compositor.
        del environment["QT_QPA_PLATFORM"]
        environment.update(DISPLAY=os.environ["ORVANNE_XWAYLAND_DISPLAY"],
                           XAUTHORITY=os.environ["ORVANNE_XWAYLAND_AUTHORITY"],
                           XDG_SESSION_TYPE="wayland")
    if os.environ.get("ORVANNE_ACCESSIBILITY_ON") == "1":
        environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    global KEYBOARD
    if "ORVANNE_KEYBOARD" in os.environ:
        KEYBOARD = Keyboard(os.environ["ORVANNE_KEYBOARD"], int(os.environ.get("ORVANNE_GROUP", "0")))
    engine = os.environ.get("ORVANNE_IBUS", "0")
    input_method = None
    if engine != "0":
        input_method = start_ibus(environment, *([] if engine == "1" else [engine]))
    elif FCITX5:
        input_method = start_fcitx5(environment, FCITX5)
    failed = False
    for name in chosen:
        sequence = SEQUENCES[name]
        for delay in delays:
            seen = collections.Counter()
            for _ in range(trials):
                found = trial(program, environment, sequence, delay)
                seen[found] += 1
                # Checking, one wrong outcome fails the run: each further one waits out the limit.
                if CHECKING and found != sequence[3]:
                    break
            right = seen.pop(sequence[3], 0)
            failed = failed or bool(seen)
            wrong = "; ".join(f"{count}x {found!r}" for found, count in seen.items())
            print(f"{name} | D={delay} | {right}/{trials}" + (f" | {wrong}" if wrong else ""),
                  flush=True)
            if CHECKING and failed:
                break
        if CHECKING and failed:
            break
    stop_input_method(input_method)
    if CHECKING and failed:
        print("FAIL: a burst did not act in the order typed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
