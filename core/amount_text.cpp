// SPDX-License-Identifier: MIT
#include "core/amount_text.h"

#include <algorithm>
#include <string_view>

#include "core/magnitude.h"

namespace orvanne::core {

namespace {

constexpr int kStoredDecimals = 4;

std::uint64_t powerOfTen(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// The magnitude of an amount rounded to `decimals` places, a half away from zero.
struct RoundedMagnitude {
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;  // holds min(decimals, 4) digits; any further digits are zeros
    int decimals = 0;

    bool isZero() const { return whole == 0 && fraction == 0; }
};

RoundedMagnitude roundMagnitude(Currency amount, int decimals) {
    const std::int64_t count = amount.tenThousandths();
    std::uint64_t magnitude = magnitudeOf(count);
    const int kept = std::min(decimals, kStoredDecimals);
    const std::uint64_t dropped = powerOfTen(kStoredDecimals - kept);
    const std::uint64_t remainder = magnitude % dropped;
    magnitude /= dropped;
    if (remainder * 2 >= dropped) ++magnitude;
    const std::uint64_t keptScale = powerOfTen(kept);
    return {magnitude / keptScale, magnitude % keptScale, decimals};
}

// Inserts the separator into a run of digits as the grouping describes, from the right.
std::string groupDigits(const std::string& digits, const DigitFormat& format) {
    const std::vector<int>& sizes = format.grouping.sizes;
    if (format.thousandsSeparator.empty() || sizes.empty() || sizes.front() <= 0) return digits;

    std::vector<std::size_t> cuts;  // group boundaries, counted from the right
    std::size_t taken = 0;
    for (std::size_t i = 0;; ++i) {
        if (i >= sizes.size() && !format.grouping.repeatLast) break;
        const int size = i < sizes.size() ? sizes[i] : sizes.back();
        if (size <= 0) break;
        taken += static_cast<std::size_t>(size);
        if (taken >= digits.size()) break;
        cuts.push_back(taken);
    }

    std::string grouped;
    std::size_t start = 0;
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        const std::size_t end = digits.size() - *cut;
        grouped.append(digits, start, end - start).append(format.thousandsSeparator);
        start = end;
    }
    return grouped.append(digits, start);
}

std::string fractionDigits(const RoundedMagnitude& value) {
    const int kept = std::min(value.decimals, kStoredDecimals);
    std::string digits = std::to_string(value.fraction);
    digits.insert(0, static_cast<std::size_t>(kept) - digits.size(), '0');
    digits.append(static_cast<std::size_t>(value.decimals - kept), '0');
    return digits;
}

std::string digitsText(const RoundedMagnitude& value, const DigitFormat& format) {
    std::string text = groupDigits(std::to_string(value.whole), format);
    if (value.decimals > 0) text.append(format.decimalPoint).append(fractionDigits(value));
    return text;
}

// The blanks a spacing rule puts between the symbol and the digits, and between the symbol and a
// sign that stands next to it.
struct Blanks {
    std::string_view symbolDigits;
    std::string_view symbolSign;
};

Blanks blanksFor(SymbolSpacing spacing) {
    Blanks blanks;
    switch (spacing) {
        case SymbolSpacing::None:
            break;
        case SymbolSpacing::SymbolAndNumber:
            blanks.symbolDigits = " ";
            break;
        case SymbolSpacing::SymbolAndSign:
            blanks.symbolSign = " ";
            break;
    }
    return blanks;
}

// The symbol (with whatever stands beside it) and the digits, in the form's order.
void appendSymbolAndDigits(std::string& out, std::string_view symbol, std::string_view digits,
                           bool symbolPrecedes, std::string_view blank) {
    if (symbolPrecedes) {
        out.append(symbol).append(blank).append(digits);
    } else {
        out.append(digits).append(blank).append(symbol);
    }
}

// Puts the sign, the currency symbol and the digits together the way strfmon("%n") does, every
// position and spacing rule included. The blank between sign and symbol is only written where the
// two stand side by side.
std::string arrangeAmount(std::string_view digits, std::string_view symbol, const AmountForm& form,
                          bool negative) {
    const Blanks blanks = blanksFor(form.spacing);
    const bool precedes = form.symbolPrecedes;
    const std::string_view sign = form.sign;
    std::string out;
    switch (form.signPosition) {
        case SignPosition::Parentheses:
            if (negative) out += '(';
            appendSymbolAndDigits(out, symbol, digits, precedes, blanks.symbolDigits);
            if (negative) out += ')';
            break;
        case SignPosition::BeforeAll:
            out.append(sign).append(precedes ? blanks.symbolSign : "");
            appendSymbolAndDigits(out, symbol, digits, precedes, blanks.symbolDigits);
            break;
        case SignPosition::AfterAll:
            appendSymbolAndDigits(out, symbol, digits, precedes, blanks.symbolDigits);
            out.append(precedes ? "" : blanks.symbolSign).append(sign);
            break;
        case SignPosition::BeforeSymbol: {
            const std::string symbolWithSign =
                std::string(sign).append(blanks.symbolSign).append(symbol);
            appendSymbolAndDigits(out, symbolWithSign, digits, precedes, blanks.symbolDigits);
            break;
        }
        case SignPosition::AfterSymbol: {
            const std::string symbolWithSign =
                std::string(symbol).append(blanks.symbolSign).append(sign);
            appendSymbolAndDigits(out, symbolWithSign, digits, precedes, blanks.symbolDigits);
            break;
        }
    }
    return out;
}

}  // namespace

std::string currencyText(Currency amount, const Region& region) {
    const RoundedMagnitude value = roundMagnitude(amount, std::max(0, region.moneyDecimals));
    const bool negative = amount.tenThousandths() < 0 && !value.isZero();
    return arrangeAmount(digitsText(value, region.money), region.currencySymbol,
                         negative ? region.negative : region.positive, negative);
}

std::string numberText(Currency amount, const Region& region) {
    const RoundedMagnitude value = roundMagnitude(amount, 2);
    const bool negative = amount.tenThousandths() < 0 && !value.isZero();
    std::string text(negative ? "-" : "");
    return text.append(digitsText(value, region.number));
}

std::string countText(std::int16_t count) { return std::to_string(count); }

}  // namespace orvanne::core
