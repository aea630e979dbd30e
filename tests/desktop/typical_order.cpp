// SPDX-License-Identifier: MIT
#include "typical_order.h"

#include <QStringList>

#include "billing/order_model.h"
#include "support/c_library_reference.h"
#include "support/expected_texts.h"
#include "window_fixture.h"

namespace orvanne::desktop {
namespace {

using Kind = ExpectedCaption::Kind;
namespace expected = orvanne::testing::expected;
namespace model = billing::model;
using Results = std::array<ExpectedCaption, billing::kResultLabelCount>;

constexpr ExpectedCaption kBlank{};
constexpr const char* kFirstOption = "optCappuccino";
constexpr ExpectedCaption money(model::Int128 amount) {
    return {Kind::Currency, model::amount(amount)};
}

// The captions for an order of `subTotal` after `item`, with the rules' rounding.
constexpr Results results(ExpectedCaption item, model::Int128 subTotal) {
    return {item,
            money(subTotal),
            {Kind::Number, model::amount(model::taxOn(subTotal))},
            money(model::totalOf(subTotal))};
}

constexpr model::Int128 kThreeEspresso = 3 * model::priceOf(billing::Drink::Espresso);
constexpr model::Int128 kOneCappuccino = model::priceOf(billing::Drink::Cappuccino);
// New Order closes the two items as the day's one sale.
constexpr model::Int128 kOrder = kThreeEspresso + kOneCappuccino;

constexpr std::array<OrderStep, 4> kTypicalOrder{{
    {"3", "optEspresso", "cmdCalculate", results(money(kThreeEspresso), kThreeEspresso), false},
    {nullptr, nullptr, "cmdClear", results(kBlank, kThreeEspresso), true},
    {"1", nullptr, "cmdCalculate", results(money(kOneCappuccino), kOrder), false},
    {nullptr, nullptr, "cmdNewOrder", {kBlank, kBlank, kBlank, kBlank}, true},
}};

QString expectedCaption(const ExpectedCaption& caption, const core::CLibraryReference& reference) {
    switch (caption.kind) {
        case Kind::Blank:
            return {};
        case Kind::Currency:
            return QString::fromStdString(reference.currency(caption.amount));
        case Kind::Number:
            return QString::fromStdString(reference.number(caption.amount));
    }
    return {};
}

QString joined(const QStringList& captions) {
    QStringList quoted;
    for (const QString& caption : captions) quoted << QStringLiteral("\"%1\"").arg(caption);
    return quoted.join(u" / ");
}

QStringList expectedCaptions(const OrderStep& step, const core::CLibraryReference& reference) {
    QStringList captions;
    for (const ExpectedCaption& caption : step.results) {
        captions.append(expectedCaption(caption, reference));
    }
    return captions;
}

// The summary after the typical order: one order, its total the average sale.
constexpr const char* kSummaryButton = "cmdSummary";

QString expectedSummary(const core::CLibraryReference& reference) {
    return window::testing::shownSummary("1",
                                         reference.currency(model::amount(model::totalOf(kOrder))));
}

}  // namespace

std::span<const OrderStep> typicalOrder() { return kTypicalOrder; }

std::optional<QString> runStep(window::testing::WindowClerk& clerk, const OrderStep& step,
                               const core::CLibraryReference& reference) {
    if (step.quantity != nullptr) clerk.typeQuantity(QString::fromLatin1(step.quantity));
    if (step.option != nullptr) clerk.select(step.option);
    clerk.press(step.button);
    if (step.resetsEntryFields &&
        (!clerk.isSelected(kFirstOption) || !clerk.quantityText().isEmpty())) {
        return QStringLiteral("after %1: the entry fields are not reset (quantity \"%2\")")
            .arg(QString::fromLatin1(step.button), clerk.quantityText());
    }
    const QStringList expected = expectedCaptions(step, reference);
    const QStringList shown = clerk.results();
    if (shown == expected) return std::nullopt;
    return QStringLiteral("after %1: expected %2, shown %3")
        .arg(QString::fromLatin1(step.button), joined(expected), joined(shown));
}

std::optional<QString> runSummary(window::testing::WindowClerk& clerk,
                                  const core::CLibraryReference& reference,
                                  const std::function<void(QMessageBox&)>& whileOpen) {
    const window::testing::ShownBox shown = clerk.pressAndAnswer(kSummaryButton, whileOpen);
    const QString title = window::testing::asShown(expected::kSummaryTitle);
    const QString prompt = expectedSummary(reference);
    if (shown.title == title && shown.text == prompt && shown.icon == QMessageBox::Information &&
        shown.buttonCount == 1) {
        return std::nullopt;
    }
    return QStringLiteral(
               "summary: expected \"%1\" \"%2\" with one button, shown \"%3\" \"%4\" "
               "(icon %5, %6 buttons)")
        .arg(title, prompt, shown.title, shown.text)
        .arg(static_cast<int>(shown.icon))
        .arg(shown.buttonCount);
}

}  // namespace orvanne::desktop
