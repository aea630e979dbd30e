// SPDX-License-Identifier: MIT
#include "window/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "window/keys/pasted_line_break.h"
#include "window/layout/layout.h"
#include "window/utf8_text.h"
#include "window/widgets/access_key_text.h"
#include "window/widgets/opaque_backdrop.h"
#include "window/widgets/result_caption.h"
#include "window/widgets/value_label.h"
#include "window/widgets/wrapping_button.h"

namespace orvanne::window {
namespace {

// One for each class of control: makes the row's control in `container` and keeps it in `kept`.
QWidget* create(QGroupBox*& kept, const ControlRow& row, QWidget& container) {
    kept = new QGroupBox(fromUtf8(row.caption), &container);
    return kept;
}

// Whether the row is the label beside a result label, whose caption says what it shows.
bool describesAResult(const ControlRow& caption) {
    return std::ranges::any_of(controlRows(), [&caption](const ControlRow& row) {
        return row.settings.showsResult &&
               ControlMember{row.settings.describedBy} == caption.control;
    });
}

QWidget* create(QLabel*& kept, const ControlRow& row, QWidget& container) {
    if (row.settings.showsResult) {
        kept = new ValueLabel(&container);
    } else if (describesAResult(row)) {
        kept = new ResultCaption(fromUtf8(row.caption), &container);
    } else {
        kept = new QLabel(fromUtf8(row.caption), &container);
        kept->setTextFormat(Qt::PlainText);
    }
    return kept;
}

QWidget* create(QLineEdit*& kept, const ControlRow&, QWidget& container) {
    kept = new QLineEdit(&container);
    kept->setValidator(new PastedLineBreak(kept));
    new OpaqueBackdrop(*kept);
    return kept;
}

QWidget* create(QRadioButton*& kept, const ControlRow& row, QWidget& container) {
    kept = new QRadioButton(fromUtf8(row.caption), &container);
    kept->setChecked(row.settings.selectedAtStart);
    new OpaqueBackdrop(*kept);
    return kept;
}

QWidget* create(WrappingButton*& kept, const ControlRow& row, QWidget& container) {
    kept = new WrappingButton(fromUtf8(row.caption), &container);
    return kept;
}

QString spokenCaption(std::string_view caption) {
    return withoutAccessKey(fromUtf8(caption)).trimmed();
}

// The table has a row, with a caption, for every label a description names (checked as it
// compiles).
std::string_view captionOf(Member<QLabel> label) {
    const ControlMember member{label};
    return std::ranges::find(controlRows(), member, &ControlRow::control)->caption;
}

// A control with a caption is called by it; a result label is described by the caption of the
// label beside it, which its name joins to the value it shows.
void setAccessibleTexts(QWidget& widget, const ControlRow& row) {
    if (!row.settings.accessibleName.empty()) {
        widget.setAccessibleName(fromUtf8(row.settings.accessibleName));
    } else if (!row.caption.empty()) {
        widget.setAccessibleName(spokenCaption(row.caption));
    }
    if (row.settings.describedBy != nullptr) {
        widget.setAccessibleDescription(spokenCaption(captionOf(row.settings.describedBy)));
    }
}

}  // namespace

QWidget& widgetOf(const Controls& controls, const ControlMember& member) {
    return *std::visit([&controls](auto kept) -> QWidget* { return controls.*kept; }, member);
}

Controls createControls(QWidget& window, QStyle& style) {
    Controls controls;
    for (const ControlRow& row : controlRows()) {
        // The table lists every frame before the controls in it.
        QWidget& container = row.container == nullptr ? window : *(controls.*row.container);
        QWidget* widget = std::visit(
            [&](auto kept) { return create(controls.*kept, row, container); }, row.control);
        widget->setObjectName(fromUtf8(row.name));
        widget->setStyle(&style);
        setAccessibleTexts(*widget, row);
        // The rows run from front to back, so each new control goes behind those before it.
        widget->lower();
    }
    return controls;
}

}  // namespace orvanne::window
