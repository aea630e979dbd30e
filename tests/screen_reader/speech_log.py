# SPDX-License-Identifier: MIT
"""What Orca says, read from the file its speech logger writes (one JSON string a line).

Orca logs each utterance as "SPEECH OUTPUT: '...'". The echo of a key pressed carries the voice
after the closing quote ("SPEECH OUTPUT: 'return ' {...}"); a spoken text carries nothing, or
the name of a voice other than the default one.
"""

import json
import re
import time

_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?", re.DOTALL)
_KEY_ECHO = re.compile(r"SPEECH OUTPUT: '(.*)' [{\[].*", re.DOTALL)

POLL_SECONDS = 0.02


class SpeechLog:
    """Follows the speech file from its start; `spoken` holds every text spoken so far, key
    echoes left out."""

    def __init__(self, path):
        self._file = open(path, encoding="utf-8")
        self._partial = ""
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
            self._take(json.loads(line))
        self._last_growth = time.monotonic()
        return True

    def quiet_for(self, seconds):
        """Whether Orca has written nothing for `seconds`."""
        return time.monotonic() - self._last_growth >= seconds

    def _take(self, utterance):
        # The steps leave out the echoes of the keys pressed.
        if _KEY_ECHO.fullmatch(utterance):
            return
        spoken = _SPOKEN.fullmatch(utterance)
        if spoken:
            self.spoken.append(spoken.group(1))
