# SPDX-License-Identifier: MIT
"""Works the typical order in the billing window by real keys, as a clerk types it, through a
Wayland compositor: xdotool types on the X server that Weston's window is on, and Weston hands
the keys to the Wayland window that has its keyboard focus. After each group of keys it waits
for what the window then shows, read through AT-SPI, and for the summary box to be shown and
closed by Weston itself. Ends with Alt+X.

Usage: /usr/bin/python3 keyboard_client.py TOPLEVELS PID APP_ID OUT_DIR    (tests/support on
PYTHONPATH)
Exits non-zero with a message on the first check that fails.
"""

import os
import subprocess
import sys

import pyatspi

from billing_atspi import (RESULTS, BillingWindow, check_summary_prompt, find_application,
                           find_top_level, fresh, results_of)
from checks import run_checks, wait_for
from expected_texts import SUMMARY_TITLE
from figures import typical_order

HERE = os.path.dirname(os.path.abspath(__file__))


class Compositor:
    """The top-level windows of one process as Weston shows them."""

    def __init__(self, toplevels, pid, app_id):
        self.toplevels = toplevels
        self.pid = str(pid)
        self.app_id = app_id

    def titles(self):
        listing = subprocess.run([self.toplevels], capture_output=True, text=True,
                                 check=True).stdout
        return {title for pid, title, app_id in
                (line.split("\t") for line in listing.splitlines())
                if pid == self.pid and app_id == self.app_id}

    def wait_until_shown(self, title, shown=True):
        verb = "show" if shown else "close"
        wait_for(f"Weston to {verb} the window {title!r} with app id {self.app_id}",
                 lambda: (title in self.titles()) == shown)


def type_keys(*keys):
    subprocess.run(["xdotool", "key", "--delay", "0", *keys], check=True)


def screenshot(out_dir, name):
    subprocess.run([os.path.join(HERE, "screenshot"), os.path.join(out_dir, name)], check=True)


def work_typical_order(window, compositor, out_dir):
    wait_for("the keyboard focus in the quantity box",
             lambda: fresh(window.quantity).getState().contains(pyatspi.STATE_FOCUSED))

    # The order typed in one burst, as fast as a clerk types, each key straight after the last.
    type_keys("3", "alt+o", "Return", "Escape", "1", "Return")
    window.wait_for_results(results_of(typical_order().shown()))
    screenshot(out_dir, "orvanne-wayland-order.png")

    type_keys("alt+n")
    window.check_entry_fields_reset()
    window.wait_for_results(RESULTS)

    type_keys("alt+s")
    compositor.wait_until_shown(SUMMARY_TITLE)
    check_summary_prompt(find_top_level(window.app, SUMMARY_TITLE))
    screenshot(out_dir, "orvanne-wayland-summary.png")
    type_keys("Return")
    compositor.wait_until_shown(SUMMARY_TITLE, shown=False)

    type_keys("alt+x")


def work(toplevels, pid, app_id, out_dir):
    window = BillingWindow(find_application(pid))
    work_typical_order(window, Compositor(toplevels, pid, app_id), out_dir)


def main():
    toplevels, pid, app_id, out_dir = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    return run_checks(lambda: work(toplevels, pid, app_id, out_dir),
                      "the typical order was worked by keys on Wayland")


if __name__ == "__main__":
    sys.exit(main())
