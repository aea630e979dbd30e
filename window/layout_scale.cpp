#include "window/layout_scale.h"

#include <QSize>
#include <QWidget>
#include <vector>

#include "window/controls.h"
#include "window/layout.h"
#include "window/twips.h"
#include "window/wrapping_button.h"

namespace orvanne::window {
namespace {

constexpr int kScaleStepsPerUnit = 100;
constexpr int kLargestScaleStep = 4 * kScaleStepsPerUnit;

bool within(QSize needed, QSize size) {
    return needed.width() <= size.width() && needed.height() <= size.height();
}

// Whether the control, at this size in pixels, shows its caption whole in its own font and
// style: as the toolkit sizes a frame's title, a line of text in the text box, a label's
// caption or value and an option's caption beside its indicator; a push button's caption on at
// most two lines.
bool showsCaptionWhole(const QWidget& control, ControlKind kind, QSize size) {
    switch (kind) {
        case ControlKind::Frame:
        case ControlKind::TextBox:
            return within(control.minimumSizeHint(), size);
        case ControlKind::Label:
        case ControlKind::OptionButton:
            return within(control.sizeHint(), size);
        case ControlKind::PushButton: {
            const auto* button = qobject_cast<const WrappingButton*>(&control);
            return button != nullptr && button->showsCaptionWholeAt(size);
        }
    }
    Q_UNREACHABLE();
    return false;
}

struct PlacedControl {
    const QWidget* widget;
    const ControlRow* row;
};

std::vector<PlacedControl> placedControls(const QWidget& window) {
    std::vector<PlacedControl> controls;
    for (const ControlRow& row : controlRows()) {
        controls.push_back({&findControl<QWidget>(window, row.name), &row});
    }
    return controls;
}

bool allCaptionsWhole(const std::vector<PlacedControl>& controls, const TwipScale& scale) {
    for (const PlacedControl& control : controls) {
        const QSize size = scale.toPixels(control.row->rect.width, control.row->rect.height);
        if (!showsCaptionWhole(*control.widget, control.row->kind, size)) return false;
    }
    return true;
}

}  // namespace

bool captionsWholeAt(const QWidget& window, double layoutScale) {
    return allCaptionsWhole(placedControls(window),
                            TwipScale(window.logicalDpiX(), window.logicalDpiY(), layoutScale));
}

// Tried upwards step by step: a wrapped caption can break its lines differently at a larger
// size, so a scale that fits says nothing about the ones below it.
double fittingLayoutScale(const QWidget& window) {
    const std::vector<PlacedControl> controls = placedControls(window);
    const double dpiX = window.logicalDpiX();
    const double dpiY = window.logicalDpiY();
    for (int step = kScaleStepsPerUnit; step < kLargestScaleStep; ++step) {
        const double scale = static_cast<double>(step) / kScaleStepsPerUnit;
        if (allCaptionsWhole(controls, TwipScale(dpiX, dpiY, scale))) return scale;
    }
    return static_cast<double>(kLargestScaleStep) / kScaleStepsPerUnit;
}

}  // namespace orvanne::window
