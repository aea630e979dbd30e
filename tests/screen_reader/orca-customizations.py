# SPDX-License-Identifier: MIT
# Orca runs this file when it starts. Orca logs each utterance to its "speech" logger; this
# handler writes each one to the file the test reads, as one JSON string a line (an utterance
# can hold line breaks), flushed at once.
import json
import logging
import os


class _OneLine(logging.Formatter):
    def format(self, record):
        return json.dumps(record.getMessage(), ensure_ascii=False)


_handler = logging.FileHandler(os.environ["ORVANNE_SPEECH_LOG"], encoding="utf-8")
_handler.setFormatter(_OneLine())
logging.getLogger("speech").addHandler(_handler)

# Orca asks the program about each event over AT-SPI with libatspi's default limit of 800 ms,
# and drops the event when the answer comes later, as it can on a busy machine: a message box's
# "OK push button." was once never said. This Orca waits up to the suite's one limit instead.
from gi.repository import Atspi  # noqa: E402  (Orca has loaded it already)

_wait_ms = int(float(os.environ.get("ORVANNE_WAIT_SECONDS", "60")) * 1000)
Atspi.set_timeout(_wait_ms, max(_wait_ms, 15000))
