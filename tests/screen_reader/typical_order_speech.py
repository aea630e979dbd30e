# SPDX-License-Identifier: MIT
"""What Orca says to the billing window, step by step, in a United States setting: the keys
of each step as xdotool takes them, and every text Orca speaks for them, in order, for Orca 43
(Debian 12) and Orca 48 (Debian 13); where the two word something differently, the WORDING
table holds both. Key echoes ("return", "left alt") are left out, and so is the full stop Orca
adds for a pause, which the two place differently; typed characters are spoken as the quantity
box takes them, so a step that follows typing starts once the box holds what was typed.

The steps work every message box the window shows, the options and push buttons by Tab and the
arrow keys, Orca's own commands (read title, where am I, flat review, the latest notification),
and the typical order: 3 Espresso, Esc, 1 Cappuccino, New Order, Summary; then the typical order
typed in one burst with no wait between keys and at 20 ms a key, and flat review of the totals
after pricing the same item twice and after New Order.

Orca keeps what flat review read until the focus or the caret moves or flat review is left,
so each review here is left before the next operation.
"""

import re
from collections import namedtuple

from drinks import DRINKS, OPTIONS
from orca import orca_platform

from expected_texts import (CUSTOMER_ORDER, NO_DATA, NO_ORDER_TO_CLEAR, NUMERIC_TEST,
                            QUANTITY_NOT_NUMERIC, QUANTITY_OUT_OF_RANGE, SUMMARY_TITLE)
from figures import TYPICAL_SUMMARY_PROMPT, Order, summary_of, typical_order

# A step's speech is `said` exactly, unless it types or deletes characters (`echoes`): Orca
# speaks each character as the quantity box takes it or gives it up, but leaves out those that
# come faster than it speaks, all but the last. The texts `aside`, in their order, may come
# anywhere among those of `said`.
Step = namedtuple("Step", "name keys said echoes includes aside", defaults=[False, False, ()])


def typing(name, keys, characters):
    return Step(name, keys, list(characters), echoes=True)


# The Orca releases the table has words for, and the one that runs (the newest of them that is
# not newer than it).
RELEASES = (43, 48)
RUNNING = max(r for r in RELEASES if r <= int(orca_platform.version.split(".")[0]))

GROUP = "Coffee Selections"

# What each release says where they differ, in the order of RELEASES. {text}, {key} and
# {group} stand for what the step names.
WORDING = {
    # A push button's role.
    "push button": ("{text} push button", "{text} button"),
    # What comes before a result the window tells.
    "result": (["{text}"], ["notification", "{text}"]),
    # An option selected as the focus reaches it; Orca 48 names its group each time.
    "option": (["{text}", "selected radio button"], ["{group}", "{text} selected radio button"]),
    # Where am I on an option: its group, itself, its state, its access key (and its place).
    "where am I, option": (["{group}", "{text} radio button", "selected", "Alt+{key}"],
                           ["{group}", "{text} selected radio button", "{key}", "1 of 5"]),
    # A push button's access key, as where am I reads it.
    "access key": ("Alt+{key}", "{key}"),
    # The focus back in the quantity box after an operation run from an option; Orca 48 says it
    # before, between or after the results, as its queue of events has them.
    "back from an option": ([], ["Order Information panel", "Quantity text"]),
    # The object under flat review.
    "reviewed label": ("{text} label", "{text}"),
    # The latest result again, by Orca's command; Orca 48 says how long ago it came.
    "latest result": ("{text}", "{text} [0-9]+ seconds? ago"),
}


def say(name, **fields):
    """What the running release says for WORDING's `name`, with the fields filled in."""
    said = WORDING[name][RELEASES.index(RUNNING)]
    fields.setdefault("group", GROUP)
    if isinstance(said, str):
        return said.format(**fields)
    return [text.format(**fields) for text in said]


ORCA = "Insert"  # Orca's modifier in its desktop layout


def with_orca(key):
    return f"keydown {ORCA} key {key} keyup {ORCA}"


# The focus back in the quantity box once a message box is closed, as Orca says it.
BACK_IN_QUANTITY = ["Orvanne frame", "Order Information panel", "Quantity text"]


def box(title, prompt):
    """A message box as Orca says it when it opens: its title, its prompt, its one button."""
    return [f"alert {title}", prompt, say("push button", text="OK")]


def result(text):
    return say("result", text=text)


def item_text(quantity, drink, order):
    """What is said once `quantity` of `drink` have been priced into `order`."""
    item, _, _, total = order.shown()
    return f"{quantity} {drink}: Item Amount {item}, Total Due {total}"


THREE_ESPRESSO = item_text(3, "Espresso", Order().add("Espresso", 3))
TYPICAL_ORDER = item_text(1, "Cappuccino", typical_order())
ONE_CAPPUCCINO = item_text(1, "Cappuccino", Order().add("Cappuccino", 1))
TWO_ITEMS = Order().add("Cappuccino", 1).add("Cappuccino", 1)
# What flat review reads of the typical order's results.
TYPICAL_SHOWN = dict(zip(["Item Amount", "SubTotal", "Tax", "Total Due"], typical_order().shown()))


def latest_result(text):
    """A pattern: the text is matched as it is, the rest of the wording as written."""
    return re.compile(say("latest result", text=re.escape(text)))


def entering_options(option):
    return [f"{GROUP} panel"] + say("option", text=option)


NUMERIC_BOX = box(NUMERIC_TEST, QUANTITY_NOT_NUMERIC)

TYPICAL_ORDER_KEYS = "3 alt+o Return Escape 1 Return alt+n alt+s"


def burst(name, delay, orders):
    """The typical order typed in one burst, `delay` ms between keys, then the summary of
    `orders` typical orders. Among the key echoes and the focus moves, Orca must say each
    result, in order, and then the summary with its figures."""
    return Step(name, f"key --delay {delay} {TYPICAL_ORDER_KEYS}",
                result(THREE_ESPRESSO) + result("Entry cleared") + result(TYPICAL_ORDER)
                + result("Order closed, totals cleared")
                + box(SUMMARY_TITLE, summary_of(*[typical_order()] * orders)),
                includes=True)


def bottom_totals(name, total):
    """Flat review from the bottom line up to the total due, then out of flat review again."""
    return [Step(f"{name}: flat review, the last line", with_orca("KP_Page_Up"),
                 ["New Order Summary Exit"]),
            Step(f"{name}: the line above", "key KP_Home", [total]),
            Step(f"{name}: leave flat review", "key KP_Subtract", ["Leaving flat review"])]


def tab_to(button):
    return Step("Tab", "key Tab", [say("push button", text=button)])


STEPS = [
    Step("the window opens with the caret in the quantity box", None,
         ["Screen reader on"] + BACK_IN_QUANTITY),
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
    Step("OK", "key Return", BACK_IN_QUANTITY + ["abc"]),
    typing("delete it", "key BackSpace BackSpace BackSpace", "cba"),
    typing("type x", "type x", "x"),
    Step("Calculate Selection", "key Return", NUMERIC_BOX),
    # A single character too.
    Step("OK", "key Return", BACK_IN_QUANTITY + ["x"]),
    typing("delete it", "key BackSpace", "x"),
    typing("type 40000", "type 40000", "40000"),
    Step("Calculate Selection", "key Return",
         box(NUMERIC_TEST, QUANTITY_OUT_OF_RANGE)),
    Step("OK", "key Return", BACK_IN_QUANTITY + ["40000"]),
    typing("delete it", "key BackSpace BackSpace BackSpace BackSpace BackSpace", "00004"),

    # Each option with its price, the group named once; each push button by its caption.
    Step("Tab to the options", "key Tab", entering_options(OPTIONS[0])),
    Step("where am I", "key KP_Enter",
         say("where am I, option", text=OPTIONS[0], key=DRINKS[0].access_key[-1].upper())),
    # Down to each option in turn, and from the last round to the first.
    *[Step("Down", "key Down", say("option", text=option))
      for option in OPTIONS[1:] + OPTIONS[:1]],
    tab_to("Calculate Selection"),
    # The access key as an option's reads.
    Step("where am I", "key KP_Enter",
         [say("push button", text="Calculate Selection"), say("access key", key="C")]),
    tab_to("Clear for Next Item"),
    tab_to("New Order"),
    tab_to("Summary"),
    tab_to("Exit"),
    Step("Tab back to the quantity box", "key Tab", ["Order Information panel", "Quantity text"]),

    # The typical order, Enter and Esc pressed at once.
    typing("type 3", "type 3", "3"),
    Step("Espresso by its access key", "key alt+o", entering_options("Espresso  $2.25")),
    Step("Calculate Selection, Clear for Next Item", "key Return Escape",
         result(THREE_ESPRESSO) + result("Entry cleared"),
         aside=say("back from an option")),
    # A digit and Enter at once: Enter must not overtake the digit that Orca still holds.
    Step("type 1 and Calculate Selection at once", "key 1 Return",
         ["1"] + result(TYPICAL_ORDER), echoes=True),
    # The results as flat review reads them, from the last line of the window up.
    Step("flat review: the last line", with_orca("KP_Page_Up"), ["New Order Summary Exit"]),
    Step("the line above", "key KP_Home", [f"Total Due {TYPICAL_SHOWN['Total Due']}"]),
    Step("the object under review", with_orca("KP_Begin"),
         [say("reviewed label", text=f"Total Due {TYPICAL_SHOWN['Total Due']}")]),
    Step("the line above", "key KP_Home", [f"Tax {TYPICAL_SHOWN['Tax']}"]),
    Step("the line above", "key KP_Home", [f"SubTotal {TYPICAL_SHOWN['SubTotal']}"]),
    Step("the line above", "key KP_Home",
         [f"Item Amount {TYPICAL_SHOWN['Item Amount']} not selected Iced Cappuccino   $2.50"]),
    Step("New Order", "key alt+n", result("Order closed, totals cleared")),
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
    Step("Calculate Selection", "key Return", result(ONE_CAPPUCCINO)),
    *bottom_totals("one Cappuccino", f"Total Due {Order().add('Cappuccino', 1).shown()[3]}"),
    Step("the same item again", "key Return",
         result(item_text(1, "Cappuccino", TWO_ITEMS))),
    *bottom_totals("two Cappuccino", f"Total Due {TWO_ITEMS.shown()[3]}"),
    Step("New Order", "key alt+n", result("Order closed, totals cleared")),
    *bottom_totals("after New Order", "Total Due"),
    # Orca's own command for the latest notification, bound to Orca+N in this set-up under the
    # names of both releases (user-settings.conf).
    Step("the latest result again", with_orca("n"),
         [latest_result("Order closed, totals cleared")]),
    typing("type 1", "type 1", "1"),
    Step("Calculate Selection", "key Return", result(ONE_CAPPUCCINO)),
    Step("the latest result again", with_orca("n"), [latest_result(ONE_CAPPUCCINO)]),
]
