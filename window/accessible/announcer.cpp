// SPDX-License-Identifier: MIT
#include "window/accessible/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "billing/billing.h"
#include "billing/drinks.h"
#include "core/amount_text.h"
#include "window/accessible/announcement.h"
#include "window/accessible/spoken_wording.h"
#include "window/utf8_text.h"

namespace orvanne::window {
namespace {

enum class Result { ItemAmountAndTotal, EntryCleared, OrderClosed };

struct SpokenResult {
    Member<WrappingButton> button;
    Result result;
};

// The summary has no row: it always shows its figures in a message box.
constexpr std::array kSpokenResults{
    SpokenResult{&Controls::cmdCalculate, Result::ItemAmountAndTotal},
    SpokenResult{&Controls::cmdClear, Result::EntryCleared},
    SpokenResult{&Controls::cmdNewOrder, Result::OrderClosed},
};

// Notes whether a dialog, such as a message box, is shown while it exists.
class DialogWatch final : public QObject {
public:
    DialogWatch() { QApplication::instance()->installEventFilter(this); }
    ~DialogWatch() override { QApplication::instance()->removeEventFilter(this); }

    bool dialogShown() const { return dialogShown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched) != nullptr) {
            dialogShown_ = true;
        }
        return false;
    }

private:
    bool dialogShown_ = false;
};

// What the screen reader reads for the result label: what it is and the value it shows.
QString spokenLabel(QLabel* label) {
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
}

// Nothing when the operation took no item.
QString takenItem(const std::optional<billing::TakenItem>& taken) {
    if (!taken) return {};
    const billing::TakenItem& item = *taken;
    const std::string_view drink =
        item.drink ? billing::factsOf(*item.drink).spokenName : kSpokenNoDrink;
    return fromUtf8(core::countText(item.quantity)) + fromUtf8(kSpokenQuantityJoin) +
           fromUtf8(drink) + fromUtf8(kSpokenItemJoin);
}

QString resultText(const Controls& controls, const billing::Billing& billing, Result result) {
    switch (result) {
        case Result::ItemAmountAndTotal:
            return takenItem(billing.lastItem()) + spokenLabel(controls.lblItemAmount) +
                   fromUtf8(kSpokenResultsJoin) + spokenLabel(controls.lblTotal);
        case Result::EntryCleared:
            return fromUtf8(kSpokenEntryCleared);
        case Result::OrderClosed:
            return fromUtf8(kSpokenOrderClosed);
    }
    Q_UNREACHABLE();
    return {};
}

}  // namespace

void runAndAnnounce(QWidget& window, const Controls& controls, const billing::Billing& billing,
                    Member<WrappingButton> button, const std::function<bool()>& operation) {
    // With no assistive technology listening, nothing told would reach anyone.
    if (!QAccessible::isActive()) {
        operation();
        return;
    }
    const DialogWatch watch;
    const bool ran = operation();
    const auto spoken = std::ranges::find(kSpokenResults, button, &SpokenResult::button);
    if (!ran || watch.dialogShown() || spoken == kSpokenResults.end()) return;
    Announcement::of(window).tell(resultText(controls, billing, spoken->result));
}

}  // namespace orvanne::window
