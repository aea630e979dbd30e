#pragma once

#include <ostream>

#include "core/currency.h"

namespace orvanne::core {

// Lets GoogleTest show an amount as its count of ten-thousandths in failure messages.
inline void PrintTo(const Currency& amount, std::ostream* out) {
    *out << amount.tenThousandths() << "/10000";
}

}  // namespace orvanne::core
