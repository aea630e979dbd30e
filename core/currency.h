// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanne::core {

// A money amount with exactly four decimals: a signed 64-bit count of ten-thousandths of the
// currency unit. Sums and integer multiples are exact; only the product of two amounts and the
// conversion from a double round. Every operation that could leave the 64-bit range returns an
// empty optional instead of wrapping.
class Currency {
public:
    static constexpr std::int64_t kScale = 10'000;

    constexpr Currency() = default;

    static constexpr Currency fromTenThousandths(std::int64_t count) { return Currency(count); }

    // x × 10,000 rounded to the nearest whole count, a half to the even neighbour, worked out on
    // the double's exact binary value: 0.00005, whose double lies just above 1/20,000, gives 1.
    // Empty for a NaN, an infinity or a value outside the range.
    static std::optional<Currency> fromDouble(double x);

    static constexpr Currency max() { return Currency(INT64_MAX); }
    static constexpr Currency min() { return Currency(INT64_MIN); }

    constexpr std::int64_t tenThousandths() const { return count_; }
    constexpr bool isZero() const { return count_ == 0; }
    // The double nearest to the amount, a half to the even neighbour, in the whole range.
    double toDouble() const;

    std::optional<Currency> plus(Currency other) const;
    std::optional<Currency> times(std::int16_t n) const;
    // The exact product of two amounts, rounded to a whole ten-thousandth (a half to even).
    std::optional<Currency> times(Currency other) const;

    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t count) : count_(count) {}

    std::int64_t count_ = 0;
};

// An amount written as decimal digits with at most four of them after the point, read exactly:
// "2.25", "2", "1'000.00" (a ' separates digits). Empty for any other text, or an amount too
// large for the range.
constexpr std::optional<Currency> parseDecimalAmount(std::string_view text) {
    std::int64_t count = 0;
    int decimals = -1;  // -1 until the decimal point has been seen
    bool anyDigit = false;
    for (const char c : text) {
        if (c == '.') {
            if (decimals >= 0) return std::nullopt;
            decimals = 0;
            continue;
        }
        if (c == '\'') continue;
        if (c < '0' || c > '9') return std::nullopt;
        if (decimals >= 0) {
            ++decimals;
            if (decimals > 4) return std::nullopt;
        }
        if (count > (INT64_MAX - (c - '0')) / 10) return std::nullopt;
        count = count * 10 + (c - '0');
        anyDigit = true;
    }
    if (!anyDigit) return std::nullopt;
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) {
        if (count > INT64_MAX / 10) return std::nullopt;
        count *= 10;
    }
    return Currency::fromTenThousandths(count);
}

namespace detail {

// Thrown only while a literal is evaluated at compile time, where it makes the build fail.
struct BadCurrencyLiteral {};

}  // namespace detail

// 2.25_cur is exactly 2.25: the decimal text is read at compile time, so a literal with more than
// four decimals, or one too large for the range, does not compile.
template <char... Chars>
consteval Currency operator""_cur() {
    constexpr std::array text{Chars...};
    const std::optional<Currency> amount = parseDecimalAmount({text.data(), text.size()});
    if (!amount) throw detail::BadCurrencyLiteral{};
    return *amount;
}

}  // namespace orvanne::core
