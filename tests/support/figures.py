# SPDX-License-Identifier: MIT
"""An order as the window shows it in US formats, priced from the drink table and the rate."""

from fractions import Fraction

from drinks import DRINKS, TAX_RATE
from expected_texts import summary_prompt

SCALE = 10_000
_PRICES = {drink.name: drink.price for drink in DRINKS}


def number(amount):
    """Two decimals with grouping, a half cent away from zero, as the tax shows."""
    cents = (abs(amount) + 50) // 100
    sign = "-" if amount < 0 and cents else ""
    return f"{sign}{cents // 100:,}.{cents % 100:02d}"


def money(amount):
    """As the window shows an amount of money: "$1,234.56", "-$2.50"."""
    text = number(amount)
    return f"-${text[1:]}" if text.startswith("-") else f"${text}"


class Order:
    """An open order, priced item by item; amounts in ten-thousandths."""

    def __init__(self):
        self.item = 0
        self.sub_total = 0

    def add(self, drink, quantity):
        self.item = _PRICES[drink] * quantity
        self.sub_total += self.item
        return self

    @property
    def tax(self):
        # The product with the rate, a half ten-thousandth to the even neighbour.
        return round(Fraction(self.sub_total * TAX_RATE, SCALE))

    @property
    def total(self):
        return self.sub_total + self.tax

    def shown(self):
        """Item amount, subtotal, tax and total due as their labels show them."""
        return (money(self.item), money(self.sub_total), number(self.tax), money(self.total))

    def shown_cleared(self):
        """The same once Clear for Next Item has emptied the item's amount."""
        return ("",) + self.shown()[1:]


def average_sale(totals, orders):
    """The Summary's average of `orders` orders whose totals add up to `totals`: divided as a
    double, as the program does."""
    return money(round(Fraction(totals / SCALE / orders) * SCALE))


def summary_of(*orders):
    """The Summary's prompt once these orders have closed."""
    return summary_prompt(len(orders), average_sale(sum(order.total for order in orders),
                                                    len(orders)))


def typical_order():
    """3 Espresso, then 1 Cappuccino, in one order."""
    return Order().add("Espresso", 3).add("Cappuccino", 1)


TYPICAL_SUMMARY_PROMPT = summary_of(typical_order())
