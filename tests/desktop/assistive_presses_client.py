# SPDX-License-Identifier: MIT
"""Presses the billing window's push buttons through AT-SPI as fast as the bus answers, as a
switch-access or voice-control user's tools or a test robot may: each press must run once, in
order, and answer success. 1,000 presses of Calculate Selection price 1,000 items; 500 cycles
of quantity 1, Calculate Selection and New Order close 500 orders, as the Summary then says.
Ends by pressing Exit.

To measure (ORVANNE_MEASURE=1), as beside a stock Qt program whose presses merge, it checks
nothing but waits each time until the window has been quiet for a while, and prints how many
items the 1,000 presses priced into the subtotal and how many orders the 500 cycles closed.

Usage: /usr/bin/python3 assistive_presses_client.py PID    (tests/support on PYTHONPATH)
Exits non-zero with a message on the first check that fails.
"""

import os
import re
import sys
import time

import pyatspi

from billing_atspi import (RESULTS, BillingWindow, check_summary_prompt, descendants,
                           find_application, find_one, find_top_level, press, results_of,
                           showing_top_levels)
from checks import run_checks, wait_for
from drinks import DRINKS
from expected_texts import SUMMARY_TITLE
from figures import Order, summary_of

PRESSES = 1000
CYCLES = 500
MEASURING = os.environ.get("ORVANNE_MEASURE") == "1"
# Long enough for a press that a toolkit animates (100 ms) to have run.
QUIET_SECONDS = 2.0


def press_calculate_many(window):
    window.type_quantity("1")
    start = time.monotonic()
    for _ in range(PRESSES):
        press(window.buttons["Calculate Selection"])
    print(f"{PRESSES} presses of Calculate Selection asked for in "
          f"{time.monotonic() - start:.2f} s")
    # 1,000 items of one Cappuccino, each priced into the same order.
    window.wait_for_results(results_of(many_cappuccino().shown()))
    press(window.buttons["New Order"])
    window.wait_for_results(RESULTS)


def close_orders(window):
    start = time.monotonic()
    for _ in range(CYCLES):
        window.type_quantity("1")
        press(window.buttons["Calculate Selection"])
        press(window.buttons["New Order"])
    print(f"{CYCLES} cycles asked for in {time.monotonic() - start:.2f} s")
    window.wait_for_results(RESULTS)


def quiet_results(window):
    """The result labels' names once they have not changed for QUIET_SECONDS."""
    last, since = None, time.monotonic()
    while True:
        now = window.result_texts()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= QUIET_SECONDS:
            return now
        time.sleep(0.05)


def amount_of(caption):
    """The amount a result label's name shows ("SubTotal $2,000.00"), 0 when it shows none."""
    digits = re.sub(r"[^0-9.]", "", caption.split(" ", 1)[-1]) if " " in caption else ""
    return float(digits) if digits else 0.0


def close_open_boxes(app):
    """Presses OK on every message box that shows; returns how many there were."""
    closed = 0
    while True:
        boxes = [w for w in app if w is not None and w.name != "Orvanne"
                 and w.getState().contains(pyatspi.STATE_SHOWING)]
        if not boxes:
            return closed
        press(find_one(boxes[0], pyatspi.ROLE_PUSH_BUTTON, name="OK"))
        closed += 1
        time.sleep(QUIET_SECONDS)
        app.clearCache()


def measure(pid):
    window = BillingWindow(find_application(pid))
    price = next(d.price for d in DRINKS if d.name == "Cappuccino") / 10000  # in dollars
    window.type_quantity("1")
    start = time.monotonic()
    for _ in range(PRESSES):
        press(window.buttons["Calculate Selection"])
    asked = time.monotonic() - start
    subtotal = amount_of(quiet_results(window)[1])
    print(f"{PRESSES} presses of Calculate Selection in {asked:.2f} s | items in the subtotal "
          f"{round(subtotal / price)}/{PRESSES}")
    if subtotal:
        press(window.buttons["New Order"])
    quiet_results(window)
    start = time.monotonic()
    for _ in range(CYCLES):
        window.type_quantity("1")
        press(window.buttons["Calculate Selection"])
        press(window.buttons["New Order"])
    asked = time.monotonic() - start
    quiet_results(window)
    boxes = close_open_boxes(window.app)
    press(window.buttons["Summary"])
    box = find_top_level(window.app, SUMMARY_TITLE)
    prompt = next(a.name for a in descendants(box) if a.getRole() == pyatspi.ROLE_LABEL and a.name)
    orders = int(re.search(r"Number Orders:\s*(\d+)", prompt).group(1)) - (1 if subtotal else 0)
    print(f"{CYCLES} cycles of 1, Calculate Selection, New Order in {asked:.2f} s | orders closed "
          f"{orders}/{CYCLES} | message boxes left open {boxes}")
    press(find_one(box, pyatspi.ROLE_PUSH_BUTTON, name="OK"))
    wait_for("the summary box to close", lambda: not showing_top_levels(window.app, SUMMARY_TITLE))
    press(window.buttons["Exit"])


def many_cappuccino():
    order = Order()
    for _ in range(PRESSES):
        order.add("Cappuccino", 1)
    return order


def check_summary(app, prompt):
    box = find_top_level(app, SUMMARY_TITLE)
    check_summary_prompt(box, prompt)
    press(find_one(box, pyatspi.ROLE_PUSH_BUTTON, name="OK"))
    wait_for("the summary box to close", lambda: not showing_top_levels(app, SUMMARY_TITLE))


def work(pid):
    window = BillingWindow(find_application(pid))
    press_calculate_many(window)
    close_orders(window)
    press(window.buttons["Summary"])
    # The first order of 1,000 Cappuccino and 500 of one.
    orders = [many_cappuccino()] + [Order().add("Cappuccino", 1)] * CYCLES
    check_summary(window.app, summary_of(*orders))
    press(window.buttons["Exit"])


def main():
    pid = int(sys.argv[1])
    if MEASURING:
        return run_checks(lambda: measure(pid), "measured")
    return run_checks(lambda: work(pid), "every press over AT-SPI ran once, in order")


if __name__ == "__main__":
    sys.exit(main())
