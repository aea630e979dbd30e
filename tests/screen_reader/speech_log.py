# SPDX-License-Identifier: MIT
"""What Orca says, read from its debug stream, which the test's orca-customizations.py writes
to a file a line at a time. Orca 43 and Orca 48 write it alike.

Each message starts with the time ("10:49:06.457737 - "); a message of several lines goes on
in lines indented by 18 spaces. Each utterance is a message "SPEECH OUTPUT: '...'" followed by
the voice. The echo of a key pressed is the first utterance after the message "DEFAULT:
Presenting keyboard event"; a typed character is spoken as an utterance of its own. The full
stop that Orca adds to an utterance for a pause is left out: Orca 43 and 48 place it differently.
"""

import re
import time

_MESSAGE = re.compile(r"\d\d:\d\d:\d\d\.\d+ - (.*)", re.DOTALL)
_CONTINUED = " " * 18
_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:voice=\w+ ?)?(?:[{\[].*|None)?", re.DOTALL)
_KEY_ECHO_NEXT = "DEFAULT: Presenting keyboard event"

POLL_SECONDS = 0.02


class SpeechLog:
    """Follows the debug file from its start; `spoken` holds every text spoken so far, key
    echoes left out."""

    def __init__(self, path):
        self._file = open(path, encoding="utf-8")
        self._partial = ""
        self._message = None
        self._key_echo_next = False
        self.spoken = []
        self._last_growth = time.monotonic()

    def read(self):
        """Takes in what Orca has written since the last read; returns whether there was any."""
        chunk = self._file.read()
        if not chunk:
            return False
        self._partial += chunk
        *lines, self._partial = self._partial.split("\n")
        for line in lines:
            self._take(line)
        # An utterance's last line is not known to be its last until the next message starts;
        # Orca always logs more after an utterance, so only that one waits.
        self._last_growth = time.monotonic()
        return True

    def quiet_for(self, seconds):
        """Whether Orca has written nothing for `seconds`."""
        return time.monotonic() - self._last_growth >= seconds

    def _take(self, line):
        if self._message is not None and line.startswith(_CONTINUED):
            self._message += "\n" + line[len(_CONTINUED):]
            return
        self._end_message()
        started = _MESSAGE.fullmatch(line)
        self._message = started.group(1) if started else None

    def _end_message(self):
        message, self._message = self._message, None
        if message is None:
            return
        if message == _KEY_ECHO_NEXT:
            self._key_echo_next = True
            return
        spoken = _SPOKEN.fullmatch(message)
        if not spoken:
            return
        if self._key_echo_next:
            self._key_echo_next = False
        else:
            self.spoken.append(spoken.group(1).removesuffix("."))
