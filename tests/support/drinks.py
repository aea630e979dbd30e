# SPDX-License-Identifier: MIT
"""The drinks in the window's order and the tax rate (in ten-thousandths), from the file that
packaging/drink_table.cpp writes and CTest names in ORVANNE_DRINKS."""

import json
import os
from collections import namedtuple

Drink = namedtuple("Drink", "name spoken_name caption access_key price")


def _read():
    path = os.environ.get("ORVANNE_DRINKS")
    if not path:
        raise RuntimeError("ORVANNE_DRINKS is not set: run the test through CTest, or set it to "
                           "the build's tests/support/drinks.json")
    with open(path, encoding="utf-8") as table:
        return json.load(table)


_TABLE = _read()
DRINKS = [Drink(**drink) for drink in _TABLE["drinks"]]
TAX_RATE = _TABLE["tax_rate"]
# Each option as a screen reader names it: its caption without the ampersand.
OPTIONS = [drink.caption for drink in DRINKS]
