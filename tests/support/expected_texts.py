# SPDX-License-Identifier: MIT
"""The texts the tests' scripts expect the billing window to show: the message boxes' titles
and prompts, as a user reads them (lines broken by "\\n")."""

NUMERIC_TEST = "Numeric Test"
CUSTOMER_ORDER = "Customer Order"
SUMMARY_TITLE = "Dovrane Summary"
BOX_TITLES = [SUMMARY_TITLE, CUSTOMER_ORDER, NUMERIC_TEST]

NO_DATA = "No data to summarize"


def summary_prompt(orders, average_sale):
    """The summary's prompt after `orders` orders that averaged `average_sale` (as shown)."""
    return f"Number Orders:  {orders}\nAverage Sale:  {average_sale}"


QUANTITY_NOT_NUMERIC = "Quantity must be numeric"
QUANTITY_OUT_OF_RANGE = "Quantity must be between -32768 and 32767"
NO_ORDER_TO_CLEAR = "No New Order to Clear"
