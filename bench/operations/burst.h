// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace orvanne::bench {

// Types ORDERS orders (1 Enter Esc 2 Enter Alt+N each) with real X keys, DELAY_MS between
// keys, into the subject (orvanne or stock) on the X server of DISPLAY, and runs the event loop
// within a call of measured_burst until every key has reached the window and the window has
// settled. Prints one line: the orders, the keys, the widgets' paints, the CPU time of the
// process with the kernel's part of it and its threads' sleeps, and the window's lag behind the
// keys (from each key press to the first paint after the window had it: the median and the most).
// Returns 0, or 1 where the burst went wrong.
int burst(std::string_view subjectName, int orders, int delayMs);

}  // namespace orvanne::bench
