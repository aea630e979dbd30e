// SPDX-License-Identifier: MIT
#include "window/frm_billing.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <variant>
#include <vector>

#include "window/accessible/announcement.h"
#include "window/accessible/announcer.h"
#include "window/accessible/factory.h"
#include "window/keys/command_keys.h"
#include "window/keys/focus_order.h"
#include "window/keys/option_group.h"
#include "window/keys/typed_digits.h"
#include "window/layout/frame_centring.h"
#include "window/layout/layout.h"
#include "window/layout/placement.h"
#include "window/utf8_text.h"
#include "window/widgets/access_key_style.h"
#include "window/widgets/app_icon.h"
#include "window/widgets/wrapping_button.h"

namespace orvanne::window {
namespace {

struct Command {
    Member<WrappingButton> button;
    bool (billing::Billing::*operation)();
};

constexpr std::array kCommands{
    Command{&Controls::cmdCalculate, &billing::Billing::calculateSelection},
    Command{&Controls::cmdClear, &billing::Billing::clearForNextItem},
    Command{&Controls::cmdNewOrder, &billing::Billing::newOrder},
    Command{&Controls::cmdSummary, &billing::Billing::summary},
};

std::vector<QRadioButton*> optionsInTabOrder(const Controls& controls) {
    std::vector<QRadioButton*> options;
    for (const ControlRow& row : controlRowsInTabOrder()) {
        if (const auto* option = std::get_if<Member<QRadioButton>>(&row.control)) {
            options.push_back(controls.**option);
        }
    }
    return options;
}

// The layout is worked out once, for the font the window has at start, so the window keeps
// that font even when the application's changes later (a settings tool can change it).
void keepStartingFont(QWidget& window) {
    QFont font = QApplication::font(&window);
    font.setResolveMask(QFont::AllPropertiesResolved);
    window.setFont(font);
}

}  // namespace

FrmBilling::FrmBilling(const core::Region& region, QWidget* parent)
    : QWidget(parent),
      controls_(buildControls(*this)),
      twipScale_(placeControls(*this, controls_)),
      view_(*this, controls_),
      billing_(view_, region) {
    setObjectName(fromUtf8(kWindowName));
    setWindowTitle(fromUtf8(kWindowCaption));
    setWindowIcon(appIcon());
    // What a task bar or a pager shows for the window when it has no room for the title.
    setWindowIconText(windowTitle());
    // The window has a fixed size: no Maximize, which window managers and compositors that
    // read the window's hints (_MOTIF_WM_HINTS on X11) would otherwise offer and act on.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    connectCommands();
    new ScreenCentring(*this);
}

// Runs before any other member is built, since they all work on the controls.
Controls FrmBilling::buildControls(FrmBilling& window) {
    installAccessibleInterfaces();
    // Made first, so that the window is known to assistive technology with it.
    Announcement::of(window);
    auto* style = new AccessKeyStyle;
    style->setParent(&window);
    window.setStyle(style);
    keepStartingFont(window);
    const Controls controls = createControls(window, *style);
    setUpFocusOrder(controls);
    new OptionGroup(optionsInTabOrder(controls), &window);
    new CommandKeys(window, *(controls.*buttonWithRole(KeyRole::DefaultButton)),
                    *(controls.*buttonWithRole(KeyRole::CancelButton)));
    new TypedDigits(*controls.txtQuantity);
    return controls;
}

void FrmBilling::connectCommands() {
    for (const Command& command : kCommands) {
        // A click while another operation runs (from within its message box) does nothing.
        connect(controls_.*command.button, &QPushButton::clicked, this, [this, command] {
            runAndAnnounce(*this, controls_, billing_, command.button,
                           [&] { return (billing_.*command.operation)(); });
        });
    }
    connect(controls_.cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace orvanne::window
