// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace orvanne::window::testing {

// The longest any one condition wait of a test may take, in milliseconds: the suite's one
// setting, ORVANNE_WAIT_SECONDS, or 60 s when it is unset or not a positive number.
inline int waitLimitMs() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("ORVANNE_WAIT_SECONDS", &ok);
    return ok && seconds > 0 && seconds <= 3600 ? seconds * 1000 : 60'000;
}

}  // namespace orvanne::window::testing
