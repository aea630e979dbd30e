// SPDX-License-Identifier: MIT
// Every result caption of the typical order, and of an item of negative amounts, in every
// locale installed on the machine, laid out with the result label's own font and Qt's font
// fallback as the label draws it: a glyph index 0 in the layout's glyph runs, or a run Qt could
// give no font at all, is an empty box a clerk would see in place of the amount.
//
// everyCaptionHasItsGlyphs needs the fonts the Debian package recommends.
// dejaVuCoreAloneLacksTheseGlyphs is the control: run under `with_fonts_of --families` with
// DejaVu Sans, Sans Mono and Serif alone, it must find exactly the characters those fonts lack,
// which shows the search finds a missing glyph where there is one, in shaped scripts too.
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "billing/order_model.h"
#include "core/region.h"
#include "quiet_messages.h"
#include "support/c_library_reference.h"
#include "typical_order.h"
#include "window/frm_billing.h"
#include "window_clerk.h"

using orvanne::core::CLibraryReference;
using orvanne::desktop::ExpectedCaption;
using orvanne::desktop::OrderStep;
using orvanne::window::testing::WindowClerk;

namespace {

constexpr std::size_t kFindingsShown = 30;

namespace model = orvanne::billing::model;

constexpr ExpectedCaption money(model::Int128 amount) {
    return {ExpectedCaption::Kind::Currency, model::amount(amount)};
}
constexpr ExpectedCaption number(model::Int128 amount) {
    return {ExpectedCaption::Kind::Number, model::amount(amount)};
}

// After the typical order: -32,768 Iced Cappuccinos, the most negative quantity, whose amounts
// are large enough to show every region's digit grouping and its negative forms.
constexpr model::Int128 kNegative =
    -32'768 * model::priceOf(orvanne::billing::Drink::IcedCappuccino);
const OrderStep kNegativeItem{"-32768",
                              "optIcedCappuccino",
                              "cmdCalculate",
                              {money(kNegative), money(kNegative), number(model::taxOn(kNegative)),
                               money(model::totalOf(kNegative))},
                              false};

// What DejaVu Sans, Sans Mono and Serif have no glyph for, with a locale whose captions use it.
const std::map<char32_t, const char*> kDejaVuCoreLacks{
    {U'\u058F', "hy_AM"}, {U'\u060B', "ps_AF"},      {U'\u0783', "dv_MV"},
    {U'\u0930', "ne_NP"}, {U'\u0942', "ne_NP"},      {U'\u09F3', "bn_BD"},
    {U'\u0DBB', "si_LK"}, {U'\u0DD4', "si_LK"},      {U'\u17DB', "km_KH"},
    {U'\u20BC', "az_AZ"}, {U'\u20BE', "ka_GE.utf8"}, {U'\uFFE5', "ja_JP.utf8"},
};

// The DejaVu families of a bare desktop, and the generic names Qt adds to any list.
const QStringList kDejaVuCoreFamilies{
    QStringLiteral("DejaVu Sans"),  QStringLiteral("DejaVu Sans Mono"),
    QStringLiteral("DejaVu Serif"), QStringLiteral("Monospace"),
    QStringLiteral("Sans Serif"),   QStringLiteral("Serif")};

// Glyph index 0 is a font's own missing glyph. A run in no font file at all comes from Qt's box
// engine: for a script that needs OpenType shaping (Thaana, Devanagari, Sinhala, Khmer...), Qt
// takes no font without OpenType tables for it, and draws the whole run, digits included, as
// empty boxes.
bool showsEmptyBoxes(const QGlyphRun& run) {
    return run.glyphIndexes().contains(0) || run.rawFont().fontTable("head").isEmpty();
}

bool hasMissingGlyph(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::any_of(runs.begin(), runs.end(), showsEmptyBoxes);
}

// The captions of one locale that show an empty box, and the characters among them that have
// no glyph on their own (none when only a shaped cluster of them fails).
struct Finding {
    std::string locale;
    QStringList captions;
    QList<char32_t> characters;
};

QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString describe(const Finding& finding) {
    QStringList codes;
    for (char32_t c : finding.characters) codes << codePoint(c);
    return QStringLiteral("%1: %2 in \"%3\"")
        .arg(QString::fromStdString(finding.locale),
             codes.isEmpty() ? QStringLiteral("a shaped cluster") : codes.join(u' '),
             finding.captions.join(QStringLiteral("\", \"")));
}

void addMissingGlyphs(const QLabel& label, Finding& finding) {
    const QString caption = label.text();
    if (finding.captions.contains(caption) || !hasMissingGlyph(caption, label.font())) return;
    finding.captions << caption;
    for (char32_t c : caption.toUcs4()) {
        if (!finding.characters.contains(c) &&
            hasMissingGlyph(QString::fromUcs4(&c, 1), label.font())) {
            finding.characters << c;
        }
    }
}

// Works the typical order and the negative item in one window of `locale`, checking every
// caption each step leaves on show; a caption that differs from the C library's is a failure
// here too, since its glyphs would then prove nothing.
void surveyLocale(const std::string& locale, std::vector<Finding>& findings,
                  QStringList& mismatches) {
    orvanne::window::FrmBilling window(orvanne::core::Region::fromLocale(locale.c_str()));
    window.show();
    WindowClerk clerk(window);
    const CLibraryReference reference(orvanne::core::referenceLocaleName(locale));
    std::vector<OrderStep> steps(orvanne::desktop::typicalOrder().begin(),
                                 orvanne::desktop::typicalOrder().end());
    steps.push_back(kNegativeItem);
    Finding finding{locale, {}, {}};
    for (const OrderStep& step : steps) {
        if (auto mismatch = orvanne::desktop::runStep(clerk, step, reference)) {
            mismatches << QStringLiteral("%1: %2").arg(QString::fromStdString(locale), *mismatch);
            return;
        }
        for (const QLabel* label : clerk.resultLabels()) addMissingGlyphs(*label, finding);
    }
    if (!finding.captions.isEmpty()) findings.push_back(finding);
}

struct Survey {
    std::vector<Finding> findings;
    QStringList mismatches;
    std::size_t locales = 0;
};

Survey surveyInstalledLocales() {
    Survey survey;
    for (const std::string& locale : orvanne::core::installedLocales()) {
        surveyLocale(locale, survey.findings, survey.mismatches);
        ++survey.locales;
    }
    return survey;
}

void showSome(const QStringList& lines) {
    for (qsizetype i = 0; i < lines.size() && i < qsizetype{kFindingsShown}; ++i) {
        qWarning().noquote() << lines[i];
    }
}

}  // namespace

class GlyphTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Qt warns for each font it passes over, on its way down the fallback list, for a
        // script that needs OpenType shaping, also where a later font then draws the text.
        orvanne::desktop::dropMessagesContaining({QStringLiteral("OpenType support missing")});
    }

    void everyCaptionHasItsGlyphs() {
        const Survey survey = surveyInstalledLocales();
        QVERIFY2(survey.locales > 400, qPrintable(QString::number(survey.locales)));
        QVERIFY2(survey.mismatches.isEmpty(), qPrintable(survey.mismatches.join(u'\n')));
        QStringList described;
        for (const Finding& finding : survey.findings) described << describe(finding);
        showSome(described);
        QVERIFY2(described.isEmpty(),
                 qPrintable(QStringLiteral("%1 locales show an empty box").arg(described.size())));
    }

    void dejaVuCoreAloneLacksTheseGlyphs() {
        QStringList families = QFontDatabase::families();
        families.sort();
        QVERIFY2(families == kDejaVuCoreFamilies,
                 qPrintable(QStringLiteral("expects the fonts limited to DejaVu Sans, Sans "
                                           "Mono and Serif (with_fonts_of), has %1")
                                .arg(families.join(u", "))));
        const Survey survey = surveyInstalledLocales();
        QVERIFY2(survey.mismatches.isEmpty(), qPrintable(survey.mismatches.join(u'\n')));
        std::map<char32_t, QStringList> found;
        for (const Finding& finding : survey.findings) {
            QVERIFY2(!finding.characters.isEmpty(), qPrintable(describe(finding)));
            for (char32_t c : finding.characters) {
                found[c] << QString::fromStdString(finding.locale);
            }
        }
        for (const auto& [character, locale] : kDejaVuCoreLacks) {
            QVERIFY2(found[character].contains(QString::fromLatin1(locale)),
                     qPrintable(QStringLiteral("%1 not found missing in %2")
                                    .arg(codePoint(character), QString::fromLatin1(locale))));
        }
        for (const auto& [character, locales] : found) {
            QVERIFY2(kDejaVuCoreLacks.contains(character),
                     qPrintable(QStringLiteral("%1 found missing in %2, though DejaVu has it")
                                    .arg(codePoint(character), locales.join(u", "))));
        }
    }
};

QTEST_MAIN(GlyphTest)
#include "glyph_test.moc"
