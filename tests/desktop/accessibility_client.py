# SPDX-License-Identifier: MIT
"""Works a typical order in the running billing window through AT-SPI alone, as a screen reader
user's tools would: finds every control by role and name, types through the editable-text
interface, presses through the action interface, reads the results by their descriptions and
answers the summary's message box by its OK button. Ends by pressing Exit.

Usage: /usr/bin/python3 accessibility_client.py PID    (tests/support on PYTHONPATH)
Exits non-zero with a message on the first check that fails.
"""

import sys

import pyatspi

from billing_atspi import (OPTIONS, RESULTS, BillingWindow, check_summary_prompt, find_application,
                           find_one, find_top_level, names_of, press, results_of,
                           showing_top_levels)
from checks import expect_equal, run_checks, wait_for
from expected_texts import SUMMARY_TITLE
from figures import Order


def answer_summary(app):
    box = find_top_level(app, SUMMARY_TITLE)
    check_summary_prompt(box)
    ok = find_one(box, pyatspi.ROLE_PUSH_BUTTON, name="OK")
    expect_equal("the summary's push buttons", ["OK"], names_of(box, pyatspi.ROLE_PUSH_BUTTON))
    press(ok)
    wait_for("the summary box to close", lambda: not showing_top_levels(app, SUMMARY_TITLE))


def work_typical_order(window):
    expect_equal("the options selected at start", [OPTIONS[0]], window.selected())
    expect_equal("the results at start", RESULTS, window.result_texts())

    order = Order()
    window.type_quantity("3")
    window.select("Espresso  $2.25")
    press(window.buttons["Calculate Selection"])
    window.wait_for_results(results_of(order.add("Espresso", 3).shown()))

    press(window.buttons["Clear for Next Item"])
    window.check_entry_fields_reset()
    window.wait_for_results(results_of(order.shown_cleared()))

    window.type_quantity("1")
    press(window.buttons["Calculate Selection"])
    window.wait_for_results(results_of(order.add("Cappuccino", 1).shown()))

    press(window.buttons["New Order"])
    window.check_entry_fields_reset()
    window.wait_for_results(RESULTS)

    press(window.buttons["Summary"])
    answer_summary(window.app)


def work(pid):
    window = BillingWindow(find_application(pid))
    window.check_captions()
    work_typical_order(window)
    press(window.buttons["Exit"])


def main():
    pid = int(sys.argv[1])
    return run_checks(lambda: work(pid), "the typical order was worked through AT-SPI")


if __name__ == "__main__":
    sys.exit(main())
