# SPDX-License-Identifier: MIT
"""The billing window as AT-SPI shows it, for the tests' clients that work it through the
accessibility interfaces: its controls found by role and name, read by their names and
descriptions, and pressed through their actions; the top-level windows of the application,
and the summary box's prompt."""

import pyatspi

from checks import CheckFailed, expect_equal, wait_for
from drinks import OPTIONS
from figures import TYPICAL_SUMMARY_PROMPT

PUSH_BUTTONS = ["Calculate Selection", "Clear for Next Item", "New Order", "Summary", "Exit"]
# A name is spoken, so the blank that ends the caption "Tax " is not part of it.
FIXED_LABELS = ["Quantity", "Item Amount", "SubTotal", "Tax", "Total Due"]
FRAMES = ["Order Information", "Coffee Selections"]
QUANTITY = "Quantity"
# The result labels, by the description that says what each value is. Each is named by that
# description and then the value it shows.
RESULTS = ["Item Amount", "SubTotal", "Tax", "Total Due"]


def results_of(shown):
    """The result labels' names for the four values an order shows (figures.Order.shown())."""
    return [f"{head} {value}".strip() for head, value in zip(RESULTS, shown)]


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


def do_action(accessible, *names):
    """Runs the first action of the accessible whose name is one of `names`, which must answer
    that it ran."""
    actions = accessible.queryAction()
    offered = [actions.getName(i) for i in range(actions.nActions)]
    for i, offered_name in enumerate(offered):
        if offered_name.lower() in names:
            if not actions.doAction(i):
                raise CheckFailed(f"{accessible.name!r} answered its action {offered_name!r} "
                                  "with failure")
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


def check_summary_prompt(box, expected=TYPICAL_SUMMARY_PROMPT):
    """The summary box shows `expected` as its one prompt."""
    prompts = [a.name for a in descendants(box) if a.getRole() == pyatspi.ROLE_LABEL and a.name]
    expect_equal("the summary's prompt", [expected], prompts)
