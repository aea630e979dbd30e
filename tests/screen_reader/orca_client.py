# SPDX-License-Identifier: MIT
"""Works the billing window by real X key events while Orca runs, and checks each step's speech
against the table of typical_order_speech.py. Ends by pressing Exit.

Usage: /usr/bin/python3 orca_client.py SPEECH_LOG TRANSCRIPT    (tests/support on PYTHONPATH)
Writes what Orca said at each step to TRANSCRIPT and to standard output; exits non-zero with a
message at the first step where Orca said something else.
"""

import re
import subprocess
import sys
import time

from checks import TIMEOUT_SECONDS, CheckFailed, program_ended, run_checks
from speech_log import POLL_SECONDS, SpeechLog
from typical_order_speech import STEPS

# Orca speaks a step's texts within a few milliseconds of each other; this long without a new
# one, the step has been said in full.
QUIET_SECONDS = 0.4


def press(keys):
    """Sends the keys as one xdotool command line, with no wait between them."""
    subprocess.run(["xdotool", *keys.split()], check=True)


def same(text, expected):
    """Whether Orca's `text` is the `expected` text, or matches it where that is a pattern."""
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(text) is not None
    return text == expected


def said_enough(heard, step):
    if step.includes:
        return includes_in_order(heard, step.said)
    if step.echoes:
        return bool(heard) and same(heard[-1], step.said[-1])
    return len(heard) >= len(step.said) + len(step.aside)


def includes_in_order(heard, said):
    """Whether `said` is in `heard` in order, with anything between."""
    rest = iter(heard)
    return all(any(same(text, expected) for text in rest) for expected in said)


def without_in_order(heard, aside):
    """`heard` without the texts of `aside`, each the first after the one before; None where
    they are not all there in that order."""
    rest = list(heard)
    start = 0
    for expected in aside:
        found = next((i for i in range(start, len(rest)) if same(rest[i], expected)), None)
        if found is None:
            return None
        del rest[found]
        start = found
    return rest


def said_as_expected(heard, step):
    if step.includes:
        return said_enough(heard, step) and includes_in_order(heard, step.said)
    if not step.echoes:
        rest = without_in_order(heard, step.aside)
        return (rest is not None and len(rest) == len(step.said)
                and all(map(same, rest, step.said)))
    # In order, each at most once, the last one always.
    rest = iter(step.said)
    return said_enough(heard, step) and all(
        any(same(text, expected) for expected in rest) for text in heard)


def hear(log, start, step):
    """Waits until Orca has said enough for the step since `start` and then nothing for a
    while; returns what it said."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        log.read()
        heard = log.spoken[start:]
        if said_enough(heard, step) and log.quiet_for(QUIET_SECONDS):
            return heard
        if ended := program_ended():
            raise CheckFailed(f"the program ended ({ended}) before Orca said {step.said!r}; "
                              f"it said {heard!r}")
        time.sleep(POLL_SECONDS)
    return log.spoken[start:]


def work(log, transcript):
    for number, step in enumerate(STEPS, 1):
        start = len(log.spoken)
        if step.keys is not None:
            press(step.keys)
        heard = hear(log, start, step)
        line = f"{number:2}. {step.name} [{step.keys or 'no key'}]: {heard!r}"
        print(line, flush=True)
        transcript.write(line + "\n")
        if not said_as_expected(heard, step):
            raise CheckFailed(f"step {number} ({step.name}): expected Orca to say {step.said!r}, "
                              f"it said {heard!r}")


def work_and_exit(log, transcript_path):
    with open(transcript_path, "w", encoding="utf-8") as transcript:
        work(log, transcript)
    press("key alt+x")


def main():
    log = SpeechLog(sys.argv[1])
    return run_checks(lambda: work_and_exit(log, sys.argv[2]),
                      "Orca said what the table expects at every step")


if __name__ == "__main__":
    sys.exit(main())
