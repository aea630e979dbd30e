// SPDX-License-Identifier: MIT
#include "core/currency.h"

#include <bit>
#include <cmath>

#include "core/magnitude.h"

namespace orvanne::core {

namespace {

// -Wpedantic accepts the compiler's 128-bit integers only when they are marked as an extension.
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// Divides by 10,000, a remainder of exactly a half going to the even quotient.
Int128 divideByScaleHalfEven(Int128 value) {
    Int128 quotient = value / Currency::kScale;
    const Int128 remainder = value % Currency::kScale;
    const Int128 twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    const bool pastHalf = twice > Currency::kScale;
    const bool tieToOdd = twice == Currency::kScale && quotient % 2 != 0;
    if (pastHalf || tieToOdd) quotient += value < 0 ? -1 : 1;
    return quotient;
}

std::optional<Currency> fromWide(Int128 count) {
    if (count < INT64_MIN || count > INT64_MAX) return std::nullopt;
    return Currency::fromTenThousandths(static_cast<std::int64_t>(count));
}

// value / 2^shift rounded to the nearest whole number, a half to the even one. The value is below
// 2^127 and the shift at least 1.
UInt128 shiftRightHalfEven(UInt128 value, int shift) {
    if (shift >= 128) return 0;  // less than a half
    const UInt128 quotient = value >> shift;
    const UInt128 remainder = value & ((UInt128{1} << shift) - 1);
    const UInt128 half = UInt128{1} << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return up ? quotient + 1 : quotient;
}

// value × 2^exponent rounded once to the nearest double. The value is at least 2^64; `inexact`
// says that something below its last bit was cut off. The 64 leading bits are kept and every bit
// below is folded into the last of them: that bit lies far below the 53 a double holds, so it
// only decides a tie, as the bits it stands for would.
double roundToDouble(UInt128 value, bool inexact, int exponent) {
    // std::bit_width gives its argument's type in GCC 12's library and int in GCC 14's.
    // NOLINTNEXTLINE(readability-redundant-casting)
    const auto shift = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(value >> 64)));
    const bool below = inexact || (value & ((UInt128{1} << shift) - 1)) != 0;
    const std::uint64_t leading = static_cast<std::uint64_t>(value >> shift) | (below ? 1 : 0);
    return std::ldexp(static_cast<double>(leading), exponent + shift);
}

}  // namespace

std::optional<Currency> Currency::fromDouble(double x) {
    // The range ends below 2^50 (2^63 ten-thousandths); this also turns away infinities and NaNs.
    if (!(std::fabs(x) < 0x1p50)) return std::nullopt;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(x), &exponent);
    // |x| is exactly mantissa / 2^shift, a whole mantissa below 2^53 and a shift of at least 3, so
    // the product with 10,000 stays below 2^67.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const UInt128 magnitude =
        shiftRightHalfEven(UInt128{mantissa} * UInt128{kScale}, 53 - exponent);
    // Near the ends of the range the doubles lie 1/8 apart, so x × 10,000 is a whole number there:
    // the rounded count falls on the same side of a limit as the exact product.
    return fromWide(x < 0 ? -static_cast<Int128>(magnitude) : static_cast<Int128>(magnitude));
}

double Currency::toDouble() const {
    // Up to 2^53 the count is itself a double, and one division rounds correctly.
    constexpr std::int64_t kExactCount = std::int64_t{1} << 53;
    if (count_ >= -kExactCount && count_ <= kExactCount) {
        return static_cast<double>(count_) / static_cast<double>(kScale);
    }
    // Beyond, the quotient is taken with 64 more bits than the count has, and rounded once.
    const UInt128 scaled = UInt128{magnitudeOf(count_)} << 64;
    const double magnitude = roundToDouble(scaled / kScale, scaled % kScale != 0, -64);
    return count_ < 0 ? -magnitude : magnitude;
}

std::optional<Currency> Currency::plus(Currency other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(count_, other.count_, &sum)) return std::nullopt;
    return Currency(sum);
}

std::optional<Currency> Currency::times(std::int16_t n) const {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(count_, static_cast<std::int64_t>(n), &product)) return std::nullopt;
    return Currency(product);
}

std::optional<Currency> Currency::times(Currency other) const {
    // Two 63-bit magnitudes multiply to at most 126 bits: the product always fits in 128.
    const Int128 product = static_cast<Int128>(count_) * other.count_;
    return fromWide(divideByScaleHalfEven(product));
}

}  // namespace orvanne::core
