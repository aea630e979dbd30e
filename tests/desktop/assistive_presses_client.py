# SPDX-License-Identifier: MIT
"""Presses the billing window's push buttons through AT-SPI as fast as the bus answers, as a
switch-access or voice-control user's tools or a test robot may: each press must run once, in
order, and answer success. 1,000 presses of Calculate Selection price 1,000 items; 500 cycles
of quantity 1, Calculate Selection and New Order close 500 orders, as the Summary then says.
Ends by pressing Exit.

Usage: /usr/bin/python3 assistive_presses_client.py PID    (tests/support on PYTHONPATH)
Exits non-zero with a message on the first check that fails.
"""

import sys
import time

import pyatspi

from billing_atspi import (RESULTS, BillingWindow, check_summary_prompt, find_application,
                           find_one, find_top_level, press, results_of, showing_top_levels)
from checks import run_checks, wait_for
from expected_texts import SUMMARY_TITLE
from figures import Order, summary_of

PRESSES = 1000
CYCLES = 500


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
    return run_checks(lambda: work(pid), "every press over AT-SPI ran once, in order")


if __name__ == "__main__":
    sys.exit(main())
