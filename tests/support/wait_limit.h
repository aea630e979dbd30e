// SPDX-License-Identifier: MIT
#pragma once

namespace orvanne::testing {

// The suite's one limit on any wait for a condition, in milliseconds: ORVANNE_WAIT_SECONDS,
// which CTest sets from the machine (tests/wait_limit.cmake), or 60 s when it is unset or not
// a whole number of seconds from 1 to 86,400. Waits end as soon as their condition holds.
int waitLimitMs();

}  // namespace orvanne::testing
