# SPDX-License-Identifier: MIT
# Orca runs this file when it starts. Orca 43 and 48 both log each utterance to their debug
# stream, which Orca writes through a buffer of its own; here the stream goes to the file the
# test reads, a line at a time, with the utterances and whatever else Orca logs at that level.
import os

from orca import debug

debug.debugFile = open(os.environ["ORVANNE_SPEECH_LOG"], "w", encoding="utf-8", buffering=1)
debug.debugLevel = min(debug.debugLevel, debug.LEVEL_INFO)

# Orca asks the program about each event over AT-SPI with libatspi's default limit of 800 ms,
# and drops the event when the answer comes later, as it can on a busy machine: a message box's
# "OK push button." was once never said. This Orca waits up to the suite's one limit instead.
from gi.repository import Atspi  # noqa: E402  (Orca has loaded it already)

_wait_ms = int(float(os.environ.get("ORVANNE_WAIT_SECONDS", "60")) * 1000)
Atspi.set_timeout(_wait_ms, max(_wait_ms, 15000))
