// SPDX-License-Identifier: MIT
#include "stock_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "window/layout/layout.h"
#include "window/layout/twips.h"

namespace orvanne::bench {
namespace {

using window::ControlKind;
using window::ControlRow;

QString captionOf(const ControlRow& row) {
    return QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
}

QWidget* createStock(const ControlRow& row, QWidget& container) {
    switch (row.kind()) {
        case ControlKind::Frame:
            return new QGroupBox(captionOf(row), &container);
        case ControlKind::TextBox:
            return new QLineEdit(&container);
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(captionOf(row), &container);
            option->setChecked(row.settings.selectedAtStart);
            return option;
        }
        case ControlKind::PushButton:
            return new QPushButton(captionOf(row), &container);
        case ControlKind::Label:
            break;
    }
    auto* label = new QLabel(captionOf(row), &container);
    label->setTextFormat(Qt::PlainText);
    if (row.settings.showsResult) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

}  // namespace

std::map<std::string_view, QWidget*> createStockControls(QWidget& window, double layoutScale) {
    const window::TwipScale scale(window.logicalDpiX(), window.logicalDpiY(), layoutScale);
    window.setFixedSize(scale.toPixels(window::kClientWidth, window::kClientHeight));
    std::map<std::string_view, QWidget*> made;
    for (const ControlRow& row : window::controlRows()) {
        QWidget* container = &window;
        if (row.container != nullptr) {
            for (const ControlRow& frame : window::controlRows()) {
                if (frame.control == window::ControlMember{row.container})
                    container = made.at(frame.name);
            }
        }
        QWidget* widget = createStock(row, *container);
        widget->setGeometry(scale.toPixels(row.rect));
        widget->lower();
        made[row.name] = widget;
    }
    return made;
}

}  // namespace orvanne::bench
