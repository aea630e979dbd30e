# SPDX-License-Identifier: MIT
"""What Orca 43 says to the billing window, step by step, in a United States setting: the keys
of each step as xdotool takes them, and every text Orca speaks for them, in order. Key echoes
("return", "left alt") are left out; typed characters are spoken as the quantity box takes them,
so a step that follows typing starts once the box holds what was typed.

The steps work every message box the window shows, the options and push buttons by Tab and the
arrow keys, Orca's own commands (read title, where am I, flat review, the latest notification),
and the typical order: 3 Espresso, Esc, 1 Cappuccino, New Order, Summary; then the typical order
typed in one burst with no wait between keys and at 20 ms a key, and flat review of the totals
after pricing the same item twice and after New Order.

Orca 43 keeps what flat review read until the focus or the caret moves or flat review is left,
so each review here is left before the next operation.
"""

from collections import namedtuple

from drinks import DRINKS, OPTIONS
from expected_texts import (CUSTOMER_ORDER, NO_DATA, NO_ORDER_TO_CLEAR, NUMERIC_TEST,
                            QUANTITY_NOT_NUMERIC, QUANTITY_OUT_OF_RANGE, SUMMARY_TITLE,
                            TYPICAL_SUMMARY_PROMPT, summary_prompt)

# A step's speech is `said` exactly, unless it types or deletes characters (`echoes`): Orca
# speaks each character as the quantity box takes it or gives it up, but leaves out those that
# come faster than it speaks, all but the last.
Step = namedtuple("Step", "name keys said echoes includes", defaults=[False, False])


def typing(name, keys, characters):
    return Step(name, keys, list(characters), echoes=True)


ORCA = "Insert"  # Orca's modifier in its desktop layout


def with_orca(key):
    return f"keydown {ORCA} key {key} keyup {ORCA}"


# The focus back in the quantity box once a message box is closed, as Orca says it.
BACK_IN_QUANTITY = ["Orvanne frame.", "Order Information panel.", "Quantity text."]


def box(title, prompt):
    """A message box as Orca says it when it opens: its title, its prompt, its one button."""
    return [f"alert {title}.", f"{prompt}.", "OK push button."]


NUMERIC_BOX = box(NUMERIC_TEST, QUANTITY_NOT_NUMERIC)

TYPICAL_ORDER_KEYS = "3 alt+o Return Escape 1 Return alt+n alt+s"


def burst(name, delay, orders):
    """The typical order typed in one burst, `delay` ms between keys, then the summary of
    `orders` orders of $9.45 each. Among the key echoes and the focus moves, Orca must say each
    result, in order."""
    return Step(name, f"key --delay {delay} {TYPICAL_ORDER_KEYS}",
                ["3 Espresso: Item Amount $6.75, Total Due $7.29.", "Entry cleared.",
                 "1 Cappuccino: Item Amount $2.00, Total Due $9.45.",
                 "Order closed, totals cleared."]
                + box(SUMMARY_TITLE, summary_prompt(orders, "$9.45")),
                includes=True)


def bottom_totals(name, total):
    """Flat review from the bottom line up to the total due, then out of flat review again."""
    return [Step(f"{name}: flat review, the last line", with_orca("KP_Page_Up"),
                 ["New Order Summary Exit"]),
            Step(f"{name}: the line above", "key KP_Home", [total]),
            Step(f"{name}: leave flat review", "key KP_Subtract", ["Leaving flat review."])]

STEPS = [
    Step("the window opens with the caret in the quantity box", None,
         ["Screen reader on."] + BACK_IN_QUANTITY),
    Step("read title", with_orca("KP_Enter"), ["Orvanne"]),

    # Every message box, and the focus back in the quantity box after it.
    Step("Summary with no order closed", "key alt+s",
         box(SUMMARY_TITLE, NO_DATA)),
    Step("OK", "key Return", BACK_IN_QUANTITY),
    Step("Clear for Next Item with no order open", "key Escape",
         box(CUSTOMER_ORDER, NO_ORDER_TO_CLEAR)),
    Step("OK", "key Return", BACK_IN_QUANTITY),
    Step("New Order with no order open", "key alt+n",
         box(CUSTOMER_ORDER, NO_ORDER_TO_CLEAR)),
    Step("OK", "key Return", BACK_IN_QUANTITY),
    Step("Calculate Selection with no quantity", "key Return", NUMERIC_BOX),
    Step("OK", "key Return", BACK_IN_QUANTITY),
    typing("type abc", "type abc", "abc"),
    Step("Calculate Selection", "key Return", NUMERIC_BOX),
    # The whole text, not "ab".
    Step("OK", "key Return", BACK_IN_QUANTITY + ["abc."]),
    typing("delete it", "key BackSpace BackSpace BackSpace", "cba"),
    typing("type x", "type x", "x"),
    Step("Calculate Selection", "key Return", NUMERIC_BOX),
    # A single character too.
    Step("OK", "key Return", BACK_IN_QUANTITY + ["x."]),
    typing("delete it", "key BackSpace", "x"),
    typing("type 40000", "type 40000", "40000"),
    Step("Calculate Selection", "key Return",
         box(NUMERIC_TEST, QUANTITY_OUT_OF_RANGE)),
    Step("OK", "key Return", BACK_IN_QUANTITY + ["40000."]),
    typing("delete it", "key BackSpace BackSpace BackSpace BackSpace BackSpace", "00004"),

    # Each option with its price, the group named once; each push button by its caption.
    Step("Tab to the options", "key Tab",
         ["Coffee Selections panel.", f"{OPTIONS[0]}.", "selected radio button"]),
    Step("where am I", "key KP_Enter",
         ["Coffee Selections.", f"{OPTIONS[0]} radio button.", "selected.",
          DRINKS[0].access_key.title()]),
    # Down to each option in turn, and from the last round to the first.
    *[Step("Down", "key Down", [f"{option}.", "selected radio button"])
      for option in OPTIONS[1:] + OPTIONS[:1]],
    Step("Tab", "key Tab", ["Calculate Selection push button."]),
    # The access key as an option's reads.
    Step("where am I", "key KP_Enter", ["Calculate Selection push button.", "Alt+C"]),
    Step("Tab", "key Tab", ["Clear for Next Item push button."]),
    Step("Tab", "key Tab", ["New Order push button."]),
    Step("Tab", "key Tab", ["Summary push button."]),
    Step("Tab", "key Tab", ["Exit push button."]),
    Step("Tab back to the quantity box", "key Tab",
         ["Order Information panel.", "Quantity text."]),

    # The typical order, Enter and Esc pressed at once.
    typing("type 3", "type 3", "3"),
    Step("Espresso by its access key", "key alt+o",
         ["Coffee Selections panel.", "Espresso  $2.25.", "selected radio button"]),
    Step("Calculate Selection, Clear for Next Item", "key Return Escape",
         ["3 Espresso: Item Amount $6.75, Total Due $7.29.", "Entry cleared."]),
    # A digit and Enter at once: Enter must not overtake the digit that Orca still holds.
    Step("type 1 and Calculate Selection at once", "key 1 Return",
         ["1", "1 Cappuccino: Item Amount $2.00, Total Due $9.45."], echoes=True),
    # The results as flat review reads them, from the last line of the window up.
    Step("flat review: the last line", with_orca("KP_Page_Up"), ["New Order Summary Exit"]),
    Step("the line above", "key KP_Home", ["Total Due $9.45"]),
    Step("the object under review", with_orca("KP_Begin"), ["Total Due $9.45 label."]),
    Step("the line above", "key KP_Home", ["Tax 0.70"]),
    Step("the line above", "key KP_Home", ["SubTotal $8.75"]),
    Step("the line above", "key KP_Home",
         ["Item Amount $2.00 not selected Iced Cappuccino   $2.50"]),
    Step("New Order", "key alt+n", ["Order closed, totals cleared."]),
    Step("Summary", "key alt+s",
         box(SUMMARY_TITLE, TYPICAL_SUMMARY_PROMPT)),
    Step("OK", "key Return", BACK_IN_QUANTITY),

    # The typical order as a fast clerk types it, with no wait between keys and at 20 ms.
    burst("the typical order in one burst", 0, 2),
    Step("OK", "key Return", BACK_IN_QUANTITY),
    burst("the typical order at 20 ms a key", 20, 3),
    Step("OK", "key Return", BACK_IN_QUANTITY),

    # Flat review reads the totals shown after each operation, though the focus stays put.
    typing("type 1", "type 1", "1"),
    Step("Calculate Selection", "key Return", ["1 Cappuccino: Item Amount $2.00, Total Due $2.16."]),
    *bottom_totals("one Cappuccino", "Total Due $2.16"),
    Step("the same item again", "key Return", ["1 Cappuccino: Item Amount $2.00, Total Due $4.32."]),
    *bottom_totals("two Cappuccino", "Total Due $4.32"),
    Step("New Order", "key alt+n", ["Order closed, totals cleared."]),
    *bottom_totals("after New Order", "Total Due"),
    # Orca's own command for the latest notification, bound to Orca+N in this set-up.
    Step("the latest result again", with_orca("n"), ["Order closed, totals cleared"]),
    typing("type 1", "type 1", "1"),
    Step("Calculate Selection", "key Return", ["1 Cappuccino: Item Amount $2.00, Total Due $2.16."]),
    Step("the latest result again", with_orca("n"),
         ["1 Cappuccino: Item Amount $2.00, Total Due $2.16"]),
]
