// SPDX-License-Identifier: MIT
#include "wait_limit.h"

#include <cstdlib>

namespace orvanne::testing {

int waitLimitMs() {
    constexpr long kUnsetSeconds = 60;
    constexpr long kMostSeconds = 86400;
    const char* setting = std::getenv("ORVANNE_WAIT_SECONDS");
    long seconds = kUnsetSeconds;
    if (setting != nullptr) {
        char* end = nullptr;
        const long read = std::strtol(setting, &end, 10);
        if (end != setting && *end == '\0' && read > 0 && read <= kMostSeconds) seconds = read;
    }
    return static_cast<int>(seconds * 1000);
}

}  // namespace orvanne::testing
