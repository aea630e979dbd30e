// SPDX-License-Identifier: MIT
#include "window/layout/layout_scale.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "window/controls.h"
#include "window/layout/label_room.h"
#include "window/layout/layout.h"
#include "window/layout/twips.h"
#include "window/widgets/wrapping_button.h"

namespace orvanne::window {
namespace {

constexpr int kScaleStepsPerUnit = 100;
// Tried up to four times the designed size, where the window is 1792 × 1188 logical pixels at
// 96 dpi, more than a full-HD screen shows: a font that needs still more room is past what the
// layout can serve, and the window stays at that size with its top-left corner on the screen.
constexpr int kLargestScale = 4;
constexpr int kLargestScaleStep = kLargestScale * kScaleStepsPerUnit;

bool within(QSize needed, QSize size) {
    return needed.width() <= size.width() && needed.height() <= size.height();
}

double scaleOfStep(int step) { return static_cast<double>(step) / kScaleStepsPerUnit; }

// The room a control needs to show its caption whole in its own font and style, where that
// room does not depend on the control's size: as the toolkit sizes a frame's title, a line of
// text in the text box, a label's caption or value and an option's caption beside its
// indicator.
QSize roomNeeded(const QGroupBox& frame) { return frame.minimumSizeHint(); }
QSize roomNeeded(const QLineEdit& box) { return box.minimumSizeHint(); }
QSize roomNeeded(const QLabel& label) { return labelRoom(label); }
QSize roomNeeded(const QRadioButton& option) { return option.sizeHint(); }

template <typename Control>
bool showsCaptionWhole(const Control& control, QSize size) {
    return within(roomNeeded(control), size);
}

// A push button's caption wraps, on at most two lines, so what it needs depends on its width.
bool showsCaptionWhole(const WrappingButton& button, QSize size) {
    return button.showsCaptionWholeAt(size);
}

bool allCaptionsWhole(const Controls& controls, const TwipScale& scale) {
    for (const ControlRow& row : controlRows()) {
        const QSize size = scale.toPixels(row.rect.width, row.rect.height);
        const bool whole = std::visit(
            [&](auto kept) { return showsCaptionWhole(*(controls.*kept), size); }, row.control);
        if (!whole) return false;
    }
    return true;
}

struct Dpi {
    int x;
    int y;
};

// The least step at which a control of the size `rect` gives it `needed`, or the largest step
// if none below does. Its size in pixels only grows with the scale, so it fits at every step
// from that one on.
int leastStepGiving(QSize needed, const TwipRect& rect, Dpi dpi) {
    for (int step = kScaleStepsPerUnit; step < kLargestScaleStep; ++step) {
        const TwipScale scale(dpi.x, dpi.y, scaleOfStep(step));
        if (within(needed, scale.toPixels(rect.width, rect.height))) return step;
    }
    return kLargestScaleStep;
}

bool buttonsShowCaptionsWhole(const Controls& controls, std::span<const ControlRow> buttons,
                              const TwipScale& scale) {
    return std::ranges::all_of(buttons, [&](const ControlRow& row) {
        const auto button = std::get<Member<WrappingButton>>(row.control);
        return (controls.*button)
            ->showsCaptionWholeAt(scale.toPixels(row.rect.width, row.rect.height));
    });
}

}  // namespace

bool captionsWholeAt(const QWidget& window, const Controls& controls, double layoutScale) {
    return allCaptionsWhole(controls,
                            TwipScale(window.logicalDpiX(), window.logicalDpiY(), layoutScale));
}

// Each control that needs a fixed room is measured once, and the least step that gives it that
// room worked out in arithmetic; no step below the largest of those fits them all. A wrapped
// caption can break its lines differently at a larger size, so a scale that fits a push button
// says nothing about the ones below it: from that step on the buttons are tried step by step,
// and every other control fits at each of those steps.
double fittingLayoutScale(const QWidget& window, const Controls& controls) {
    const Dpi dpi{window.logicalDpiX(), window.logicalDpiY()};
    int step = kScaleStepsPerUnit;
    std::vector<ControlRow> buttons;
    for (const ControlRow& row : controlRows()) {
        std::visit(
            [&](auto kept) {
                if constexpr (std::is_same_v<decltype(kept), Member<WrappingButton>>) {
                    buttons.push_back(row);
                } else {
                    step = std::max(step,
                                    leastStepGiving(roomNeeded(*(controls.*kept)), row.rect, dpi));
                }
            },
            row.control);
    }
    for (; step < kLargestScaleStep; ++step) {
        if (buttonsShowCaptionsWhole(controls, buttons, TwipScale(dpi.x, dpi.y, scaleOfStep(step))))
            return scaleOfStep(step);
    }
    return scaleOfStep(kLargestScaleStep);
}

}  // namespace orvanne::window
