# SPDX-License-Identifier: MIT
"""What the tests' Python clients share to check and to wait: the suite's one limit on a wait,
the failure of a check, and the end of a client that reports its first failed check."""

import os
import sys
import time

# The suite's one limit on any wait (see tests/support/waits.sh); it only bounds a failure.
TIMEOUT_SECONDS = float(os.environ.get("ORVANNE_WAIT_SECONDS", "60"))


class CheckFailed(Exception):
    pass


def wait_for(what, probe, seconds=TIMEOUT_SECONDS, tolerated=(Exception,)):
    """Polls probe() until it gives something true, and returns that; fails after `seconds`.
    An error of a `tolerated` kind counts as not yet (by default any: the accessibility tree
    changes while a window opens or closes); any other ends the wait at once."""
    deadline = time.monotonic() + seconds
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
            if last:
                return last
        except tolerated as error:
            last = error
        time.sleep(0.05)
    raise CheckFailed(f"timed out waiting for {what} (last seen: {last!r})")


def expect_equal(what, expected, actual):
    if expected != actual:
        raise CheckFailed(f"{what}: expected {expected!r}, got {actual!r}")


def run_checks(work, passed):
    """Runs work(); returns the client's exit status: 1 with the message of the first check that
    failed, else 0 with `passed`."""
    try:
        work()
    except CheckFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print(passed)
    return 0
