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


class _Watched:
    """The program the waits watch: a subprocess.Popen, or the id of a process started by the
    shell that runs this client (ORVANNE_PROGRAM_PID, which debian_python passes on)."""
    process = None
    pid = int(os.environ["ORVANNE_PROGRAM_PID"]) if os.environ.get("ORVANNE_PROGRAM_PID") else None


def watch_program(process):
    """From now on a wait that has not come about fails at once when this process (a
    subprocess.Popen) has ended; None watches none."""
    _Watched.process, _Watched.pid = process, None


def program_ended():
    """How the watched program ended ("status 3"), or None while it runs or none is watched."""
    if _Watched.process is not None:
        status = _Watched.process.poll()
        return None if status is None else f"status {status}"
    if _Watched.pid is None:
        return None
    try:
        with open(f"/proc/{_Watched.pid}/stat", encoding="ascii") as stat:
            # The state follows the command's name in parentheses; Z: ended, not yet reaped.
            running = stat.read().rpartition(")")[2].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError):
        running = False
    return None if running else "its status is its shell's"


def wait_for(what, probe, seconds=TIMEOUT_SECONDS, tolerated=(Exception,)):
    """Polls probe() until it gives something true, and returns that; fails after `seconds`, or
    at once when the watched program has ended and a last probe still fails.
    An error of a `tolerated` kind counts as not yet (by default any: the accessibility tree
    changes while a window opens or closes); any other ends the wait at once."""
    deadline = time.monotonic() + seconds
    last = None
    while True:
        ended = program_ended()
        try:
            last = probe()
            if last:
                return last
        except tolerated as error:
            last = error
        if ended:
            raise CheckFailed(f"the program ended ({ended}) while waiting for {what} "
                              f"(last seen: {last!r})")
        if time.monotonic() >= deadline:
            raise CheckFailed(f"timed out waiting for {what} (last seen: {last!r})")
        time.sleep(0.05)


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
