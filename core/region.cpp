// SPDX-License-Identifier: MIT
#include "core/region.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <limits>
#include <string_view>

namespace orvanne::core {

namespace {

// Converts the locale's strings from its own character set to UTF-8.
class Utf8Converter final {
public:
    explicit Utf8Converter(const char* codeset)
        : handle_(std::string_view(codeset) == "UTF-8" ? kNone : iconv_open("UTF-8", codeset)) {}
    ~Utf8Converter() {
        if (handle_ != kNone) iconv_close(handle_);
    }
    Utf8Converter(const Utf8Converter&) = delete;
    Utf8Converter& operator=(const Utf8Converter&) = delete;

    std::string operator()(const char* text) const {
        std::string in(text);
        if (handle_ == kNone || in.empty()) return in;
        std::string out(in.size() * 4, '\0');
        char* inPtr = in.data();
        size_t inLeft = in.size();
        char* outPtr = out.data();
        size_t outLeft = out.size();
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
            return in;
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
    iconv_t handle_;
};

bool isUnset(char value) { return value == CHAR_MAX; }

// A one-byte choice numbered 0 to `last`; anything else, negative or unset, gives `fallback`.
template <typename Choice>
Choice choiceOr(char value, Choice last, Choice fallback) {
    const auto number = static_cast<unsigned char>(value);
    return number <= static_cast<unsigned char>(last) ? static_cast<Choice>(number) : fallback;
}

DigitFormat digitFormat(const char* point, const char* separator, const char* sizes,
                        const Utf8Converter& utf8) {
    return {utf8(point), utf8(separator), Grouping::fromBytes(sizes)};
}

AmountForm amountForm(const char* sign, char precedes, char spacing, char position,
                      const Utf8Converter& utf8) {
    AmountForm form;
    form.sign = utf8(sign);
    form.symbolPrecedes = precedes != 0;
    form.spacing = choiceOr(spacing, SymbolSpacing::SymbolAndSign, SymbolSpacing::None);
    form.signPosition = choiceOr(position, SignPosition::AfterSymbol, SignPosition::BeforeAll);
    return form;
}

std::string categoryName(int category, locale_t locale) {
    return nl_langinfo_l(_NL_LOCALE_NAME(category), locale);
}

bool isPosixName(std::string_view name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

// A category's strings come in the character set of the locale that category was taken from,
// which need not be the one LC_CTYPE names (LC_MONETARY=fr_FR with a UTF-8 LANG).
std::string codesetOf(const std::string& localeName) {
    const locale_t locale =
        newlocale(LC_ALL_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return "UTF-8";
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return codeset;
}

// The locale's own fields, read from the locale object: localeconv() would fill one buffer that
// the whole process shares. Unset values come back as localeconv() reports them.
class LocaleFields final {
public:
    explicit LocaleFields(locale_t locale) : locale_(locale) {}

    const char* text(nl_item item) const { return nl_langinfo_l(item, locale_); }

    // A one-byte number; the locale files' unset value is CHAR_MAX.
    char number(nl_item item) const {
        const char value = *text(item);
        return value == '\377' ? std::numeric_limits<char>::max() : value;
    }

    // Group sizes; an unset grouping means none.
    const char* grouping(nl_item item) const {
        const char* sizes = text(item);
        return *sizes == '\177' || *sizes == '\377' ? "" : sizes;
    }

private:
    locale_t locale_;
};

void readNumber(Region& region, const LocaleFields& fields, const Utf8Converter& utf8) {
    region.number =
        digitFormat(fields.text(RADIXCHAR), fields.text(THOUSEP), fields.grouping(GROUPING), utf8);
}

void readMoney(Region& region, const LocaleFields& fields, const Utf8Converter& utf8) {
    // An empty monetary decimal point falls back to the numeric one, as printf does for money.
    const char* monetaryPoint = fields.text(MON_DECIMAL_POINT);
    const char* point = *monetaryPoint != '\0' ? monetaryPoint : fields.text(RADIXCHAR);
    region.money =
        digitFormat(point, fields.text(MON_THOUSANDS_SEP), fields.grouping(MON_GROUPING), utf8);
    region.currencySymbol = utf8(fields.text(CURRENCY_SYMBOL));
    const char fractionDigits = fields.number(FRAC_DIGITS);
    region.moneyDecimals = isUnset(fractionDigits) ? 2 : fractionDigits;
    region.positive = amountForm(fields.text(POSITIVE_SIGN), fields.number(P_CS_PRECEDES),
                                 fields.number(P_SEP_BY_SPACE), fields.number(P_SIGN_POSN), utf8);
    // A locale without a negative sign still shows negative amounts with "-".
    const char* negativeSign = fields.text(NEGATIVE_SIGN);
    region.negative =
        amountForm(*negativeSign != '\0' ? negativeSign : "-", fields.number(N_CS_PRECEDES),
                   fields.number(N_SEP_BY_SPACE), fields.number(N_SIGN_POSN), utf8);
}

}  // namespace

Grouping Grouping::fromBytes(const char* sizes) {
    Grouping grouping{{}, true};
    for (const char* p = sizes; *p != '\0'; ++p) {
        const auto size = static_cast<signed char>(*p);
        if (size < 0 || size == SCHAR_MAX) {
            grouping.repeatLast = false;
            break;
        }
        grouping.sizes.push_back(size);
    }
    return grouping;
}

Region Region::fromLocale(const char* name) {
    Region region;
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return region;

    const LocaleFields fields(locale);
    if (const std::string numeric = categoryName(LC_NUMERIC, locale); !isPosixName(numeric)) {
        readNumber(region, fields, Utf8Converter(codesetOf(numeric).c_str()));
    }
    if (const std::string monetary = categoryName(LC_MONETARY, locale); !isPosixName(monetary)) {
        readMoney(region, fields, Utf8Converter(codesetOf(monetary).c_str()));
    }
    freelocale(locale);
    return region;
}

}  // namespace orvanne::core
