// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace orvanne::core {

// The magnitude of a signed count. Unsigned negation keeps the smallest count, whose magnitude
// has no signed counterpart.
constexpr std::uint64_t magnitudeOf(std::int64_t count) {
    return count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
}

}  // namespace orvanne::core
