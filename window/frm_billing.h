// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "billing/billing.h"
#include "core/region.h"
#include "window/controls.h"
#include "window/layout/twips.h"
#include "window/window_view.h"

namespace orvanne::window {

// The billing window, frmBilling: its controls placed from the layout table at the layout scale
// of the toolkit's default font, centred on the screen and of a fixed size. Each push button
// runs its billing operation; Exit, like the close box, closes the window, which ends the
// program when it is the last one. The window owns its controls and the billing state.
class FrmBilling final : public QWidget {
    Q_OBJECT

public:
    // `region` gives the number and currency formats of every caption the billing shows.
    explicit FrmBilling(const core::Region& region, QWidget* parent = nullptr);

    // Twips to logical pixels as the window uses it, layout scale included.
    const TwipScale& twipScale() const { return twipScale_; }

    const Controls& controls() const { return controls_; }

private:
    static Controls buildControls(FrmBilling& window);
    void connectCommands();

    Controls controls_;
    TwipScale twipScale_;
    WindowView view_;
    billing::Billing billing_;
};

}  // namespace orvanne::window
