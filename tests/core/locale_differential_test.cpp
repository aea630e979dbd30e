// The currency and number texts against the C library's own formatting (strfmon "%n" and
// printf "%'.2f"), in every locale installed on the machine.
#include <gtest/gtest.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <monetary.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/amount_text.h"
#include "core/region.h"

namespace orvanne::core {
namespace {

std::vector<std::string> installedLocales() {
    std::vector<std::string> names;
    const std::unique_ptr<FILE, int (*)(FILE*)> list(popen("locale -a", "r"), pclose);
    if (!list) return names;
    char line[256];
    while (fgets(line, sizeof line, list.get()) != nullptr) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

bool isPosixName(const std::string& name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

std::string toUtf8(const std::string& text, const char* codeset) {
    const iconv_t handle = iconv_open("UTF-8", codeset);
    if (handle == reinterpret_cast<iconv_t>(-1)) return "<no converter from " + std::string(codeset) + ">";
    std::string in = text;
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const bool ok = iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
    iconv_close(handle);
    if (!ok) return "<not convertible>";
    out.resize(out.size() - outLeft);
    return out;
}

// The C library's texts for one locale, in UTF-8. Long double holds every amount of the whole
// range to far better than a cent, so the reference sees the same digits the exact count has.
class Reference final {
public:
    explicit Reference(const std::string& name)
        : locale_(newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr))) {}
    ~Reference() {
        if (locale_ != static_cast<locale_t>(nullptr)) freelocale(locale_);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    bool loaded() const { return locale_ != static_cast<locale_t>(nullptr); }

    std::string currency(Currency amount) const {
        char buffer[256];
        const ssize_t length = strfmon_l(buffer, sizeof buffer, locale_, "%Ln", asLongDouble(amount));
        if (length < 0) return "<strfmon failed>";
        return toUtf8(std::string(buffer, static_cast<std::size_t>(length)), codeset(LC_MONETARY));
    }

    std::string number(Currency amount) const {
        char buffer[256];
        const locale_t previous = uselocale(locale_);
// The ' flag (group by the locale) is POSIX, not ISO C, which -Wpedantic checks against.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
        const int length = std::snprintf(buffer, sizeof buffer, "%'.2Lf", asLongDouble(amount));
#pragma GCC diagnostic pop
        uselocale(previous);
        if (length < 0) return "<snprintf failed>";
        return toUtf8(std::string(buffer, static_cast<std::size_t>(length)), codeset(LC_NUMERIC));
    }

private:
    static long double asLongDouble(Currency amount) {
        return static_cast<long double>(amount.tenThousandths()) / 10000.0L;
    }

    const char* codeset(int category) const {
        const char* name = nl_langinfo_l(_NL_LOCALE_NAME(category), locale_);
        const locale_t own = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
        codeset_ = nl_langinfo_l(CODESET, own);
        freelocale(own);
        return codeset_.c_str();
    }

    locale_t locale_;
    mutable std::string codeset_;
};

// No amount here has a half in the last shown place for any locale's number of decimals
// (0, 2 or 3), so rounding rules cannot differ.
const Currency kAmounts[] = {
    0_cur,
    0.01_cur,
    0.54_cur,
    1.75_cur,
    Currency::fromTenThousandths(-17'500),
    6.75_cur,
    Currency::fromTenThousandths(-67'500),
    999.99_cur,
    1000_cur,
    Currency::fromTenThousandths(-12'345'600),
    12345.67_cur,
    1234567.89_cur,
    Currency::fromTenThousandths(-987'654'321'000),
    35184372088831.99_cur,  // the largest amounts a double holds exactly to the cent
    Currency::fromTenThousandths(-351'843'720'888'319'900),
    123456789012345.6789_cur,
    Currency::max(),
    Currency::min(),
};

struct Mismatch {
    std::string locale;
    std::string what;
    std::string expected;
    std::string actual;
};

class LocaleDifferential : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locales_ = installedLocales(); }

    // The "C" and "POSIX" locales define no currency format; the program shows United States
    // conventions there, so the reference for them is en_US.UTF-8.
    static std::string referenceName(const std::string& name) {
        return isPosixName(name) ? "en_US.UTF-8" : name;
    }

    static void report(const std::vector<Mismatch>& mismatches) {
        for (std::size_t i = 0; i < mismatches.size() && i < 30; ++i) {
            const Mismatch& m = mismatches[i];
            ADD_FAILURE() << m.locale << " " << m.what << ": C library \"" << m.expected
                          << "\", ours \"" << m.actual << "\"";
        }
        EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " mismatches in all";
    }

    static inline std::vector<std::string> locales_;
};

TEST_F(LocaleDifferential, CoversTheInstalledLocales) {
    // locales-all installs several hundred locales in UTF-8 and in older character sets.
    EXPECT_GT(locales_.size(), 400u);
    std::size_t legacyCharsets = 0;
    for (const std::string& name : locales_) {
        const Reference reference(name);
        ASSERT_TRUE(reference.loaded()) << name;
        const locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), static_cast<locale_t>(nullptr));
        if (std::string(nl_langinfo_l(CODESET, locale)) != "UTF-8") ++legacyCharsets;
        freelocale(locale);
    }
    EXPECT_GT(legacyCharsets, 50u);
}

TEST_F(LocaleDifferential, CurrencyTextMatchesStrfmon) {
    std::vector<Mismatch> mismatches;
    for (const std::string& name : locales_) {
        const Region region = Region::fromLocale(name.c_str());
        const Reference reference(referenceName(name));
        for (const Currency amount : kAmounts) {
            const std::string expected = reference.currency(amount);
            const std::string actual = currencyText(amount, region);
            if (expected != actual)
                mismatches.push_back({name, "currency " + std::to_string(amount.tenThousandths()),
                                      expected, actual});
        }
    }
    report(mismatches);
}

TEST_F(LocaleDifferential, NumberTextMatchesPrintf) {
    std::vector<Mismatch> mismatches;
    for (const std::string& name : locales_) {
        const Region region = Region::fromLocale(name.c_str());
        const Reference reference(referenceName(name));
        for (const Currency amount : kAmounts) {
            const std::string expected = reference.number(amount);
            const std::string actual = numberText(amount, region);
            if (expected != actual)
                mismatches.push_back({name, "number " + std::to_string(amount.tenThousandths()),
                                      expected, actual});
        }
    }
    report(mismatches);
}

}  // namespace
}  // namespace orvanne::core
