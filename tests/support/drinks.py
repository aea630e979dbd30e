# SPDX-License-Identifier: MIT
"""The drinks and the tax rate as the program's drink table and layout give them, the drinks in
the order the window lists their options: written by the build (packaging/drink_table.cpp) to
the file that CTest names in ORVANNE_DRINKS. Prices and the rate are in ten-thousandths."""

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
