# SPDX-License-Identifier: MIT
"""Works a typical order in the running billing window through AT-SPI alone, as a screen reader
user's tools would: finds every control by role and name, types through the editable-text
interface, presses through the action interface, reads the results by their descriptions and
answers the summary's message box by its OK button. Ends by pressing Exit.

Usage: /usr/bin/python3 accessibility_client.py PID
Exits non-zero with a message on the first check that fails.
"""

import os
import sys
import time

import pyatspi

# The suite's one limit on any wait (see tests/support/waits.sh); it only bounds a failure.
TIMEOUT_SECONDS = float(os.environ.get("ORVANNE_WAIT_SECONDS", "60"))

PUSH_BUTTONS = ["Calculate Selection", "Clear for Next Item", "New Order", "Summary", "Exit"]
OPTIONS = ["Cappuccino  $2", "Espresso  $2.25", "Latte  $1.75", "Iced Latte  $2.50",
           "Iced Cappuccino   $2.50"]
# A name is spoken, so the blank that ends the caption "Tax " is not part of it.
FIXED_LABELS = ["Quantity", "Item Amount", "SubTotal", "Tax", "Total Due"]
FRAMES = ["Order Information", "Coffee Selections"]
QUANTITY = "Quantity"
# The result labels, by the description that says what each value is. Each is named by that
# description and then the value it shows.
RESULTS = ["Item Amount", "SubTotal", "Tax", "Total Due"]

SUMMARY_TITLE = "Dovrane Summary"
SUMMARY_PROMPT = "Number Orders:  1\nAverage Sale:  $9.45"


class CheckFailed(Exception):
    pass


def wait_for(what, probe):
    """Polls probe() until it gives something true, and returns that; fails after the timeout."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except Exception as error:  # the tree changes while a window opens or closes
            last = error
        time.sleep(0.05)
    raise CheckFailed(f"timed out waiting for {what} (last seen: {last!r})")


def descendants(accessible, skip_role=None):
    """Every accessible below this one, leaving out those of `skip_role` and all below them."""
    for child in accessible:
        if child is None or (skip_role is not None and child.getRole() == skip_role):
            continue
        yield child
        yield from descendants(child, skip_role)


def fresh(accessible):
    accessible.clearCache()
    return accessible


def find_application(pid):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.get_process_id() == pid),
                    None)
    return wait_for(f"the application of process {pid} on the AT-SPI bus", probe)


def showing_top_levels(app, name):
    """The application's windows of that name on screen; a closed box may stay, hidden."""
    return [w for w in fresh(app) if w is not None and w.name == name
            and w.getState().contains(pyatspi.STATE_SHOWING)]


def find_top_level(app, name):
    return wait_for(f"a window named {name!r}",
                    lambda: next(iter(showing_top_levels(app, name)), None))


def find_one(window, role, name=None, description=None):
    """The one control of `role` with that name or description; fails on none or several."""
    found = [a for a in descendants(window) if a.getRole() == role
             and (name is None or a.name == name)
             and (description is None or a.description == description)]
    label = f"{role} named {name!r}" if name is not None else \
        f"{role} described as {description!r}"
    if len(found) != 1:
        raise CheckFailed(f"expected one {label}, found {len(found)}")
    return found[0]


def names_of(window, role):
    return sorted(a.name for a in descendants(window) if a.getRole() == role)


def expect_equal(what, expected, actual):
    if expected != actual:
        raise CheckFailed(f"{what}: expected {expected!r}, got {actual!r}")


def do_action(accessible, *names):
    """Runs the first action of the accessible whose name is one of `names`."""
    actions = accessible.queryAction()
    offered = [actions.getName(i) for i in range(actions.nActions)]
    for i, offered_name in enumerate(offered):
        if offered_name.lower() in names:
            actions.doAction(i)
            return
    raise CheckFailed(f"{accessible.name!r} offers no action {names}, only {offered}")


def press(button):
    do_action(button, "press", "click")


class BillingWindow:
    """The billing window's controls as AT-SPI shows them."""

    def __init__(self, app):
        self.app = app
        self.window = find_top_level(app, "Orvanne")
        # The controls appear in the tree once the window is shown.
        wait_for("the push buttons", lambda: len(names_of(self.window,
                                                          pyatspi.ROLE_PUSH_BUTTON)) >= 5)
        self.buttons = {n: find_one(self.window, pyatspi.ROLE_PUSH_BUTTON, name=n)
                        for n in PUSH_BUTTONS}
        self.options = {n: find_one(self.window, pyatspi.ROLE_RADIO_BUTTON, name=n)
                        for n in OPTIONS}
        self.quantity = find_one(self.window, pyatspi.ROLE_TEXT, name=QUANTITY)
        self.results = {d: find_one(self.window, pyatspi.ROLE_LABEL, description=d)
                        for d in RESULTS}

    def check_captions(self):
        expect_equal("push buttons", sorted(PUSH_BUTTONS),
                     names_of(self.window, pyatspi.ROLE_PUSH_BUTTON))
        expect_equal("options", sorted(OPTIONS), names_of(self.window, pyatspi.ROLE_RADIO_BUTTON))
        # The status bar that only assistive technology sees holds the window's announcements.
        fixed = [a.name for a in descendants(self.window, skip_role=pyatspi.ROLE_STATUS_BAR)
                 if a.getRole() == pyatspi.ROLE_LABEL and not a.description]
        expect_equal("fixed labels", sorted(FIXED_LABELS), sorted(fixed))
        for frame in FRAMES:
            if not any(a.name == frame for a in descendants(self.window)):
                raise CheckFailed(f"no frame named {frame!r}")
        if not self.quantity.getState().contains(pyatspi.STATE_EDITABLE):
            raise CheckFailed("the quantity box is not editable")

    def type_quantity(self, text):
        editable = self.quantity.queryEditableText()
        if not editable.setTextContents("") or not editable.insertText(0, text, len(text)):
            raise CheckFailed(f"the quantity box refused the text {text!r}")
        wait_for(f"the quantity box to read {text!r}", lambda: self.quantity_text() == text)

    def quantity_text(self):
        return fresh(self.quantity).queryText().getText(0, -1)

    def select(self, option):
        do_action(self.options[option], "toggle", "press", "click")
        wait_for(f"{option!r} alone selected", lambda: self.selected() == [option])

    def selected(self):
        return [n for n, o in self.options.items()
                if fresh(o).getState().contains(pyatspi.STATE_CHECKED)]

    def result_texts(self):
        return [fresh(self.results[d]).name for d in RESULTS]

    def wait_for_results(self, expected):
        wait_for(f"the results {expected}", lambda: self.result_texts() == expected)

    def check_entry_fields_reset(self):
        wait_for("Cappuccino selected again", lambda: self.selected() == [OPTIONS[0]])
        wait_for("an empty quantity box", lambda: self.quantity_text() == "")


def answer_summary(app):
    box = find_top_level(app, SUMMARY_TITLE)
    prompts = [a.name for a in descendants(box) if a.getRole() == pyatspi.ROLE_LABEL and a.name]
    expect_equal("the summary's prompt", [SUMMARY_PROMPT], prompts)
    ok = find_one(box, pyatspi.ROLE_PUSH_BUTTON, name="OK")
    expect_equal("the summary's push buttons", ["OK"], names_of(box, pyatspi.ROLE_PUSH_BUTTON))
    press(ok)
    wait_for("the summary box to close", lambda: not showing_top_levels(app, SUMMARY_TITLE))


def work_typical_order(window):
    expect_equal("the options selected at start", [OPTIONS[0]], window.selected())
    expect_equal("the results at start", RESULTS, window.result_texts())

    window.type_quantity("3")
    window.select("Espresso  $2.25")
    press(window.buttons["Calculate Selection"])
    window.wait_for_results(["Item Amount $6.75", "SubTotal $6.75", "Tax 0.54", "Total Due $7.29"])

    press(window.buttons["Clear for Next Item"])
    window.check_entry_fields_reset()
    window.wait_for_results(["Item Amount", "SubTotal $6.75", "Tax 0.54", "Total Due $7.29"])

    window.type_quantity("1")
    press(window.buttons["Calculate Selection"])
    window.wait_for_results(["Item Amount $2.00", "SubTotal $8.75", "Tax 0.70", "Total Due $9.45"])

    press(window.buttons["New Order"])
    window.check_entry_fields_reset()
    window.wait_for_results(RESULTS)

    press(window.buttons["Summary"])
    answer_summary(window.app)


def main():
    pid = int(sys.argv[1])
    try:
        window = BillingWindow(find_application(pid))
        window.check_captions()
        work_typical_order(window)
        press(window.buttons["Exit"])
    except CheckFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("the typical order was worked through AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
