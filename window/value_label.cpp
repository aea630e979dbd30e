// SPDX-License-Identifier: MIT
#include "window/value_label.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "window/opaque_backdrop.h"

namespace orvanne::window {
namespace {

class AccessibleValueLabel final : public QAccessibleWidget {
public:
    explicit AccessibleValueLabel(QLabel& label)
        : QAccessibleWidget(&label, QAccessible::StaticText) {}

    // What the value is, from the description, and the value: "Total Due $7.29". The value
    // alone would be read as though it stood for itself, before or without its caption.
    QString text(QAccessible::Text which) const override {
        if (which != QAccessible::Name) return QAccessibleWidget::text(which);
        const QString value = static_cast<const QLabel*>(widget())->text();
        QString name = widget()->accessibleDescription();
        if (value.isEmpty()) return name;
        if (!name.isEmpty()) name += u' ';
        return name + value;
    }
};

QAccessibleInterface* accessibleValueLabel(const QString&, QObject* object) {
    auto* label = qobject_cast<ValueLabel*>(object);
    return label != nullptr ? new AccessibleValueLabel(*label) : nullptr;
}

// Where QLabel puts a left-aligned caption: inside the frame and the margin, past the indent,
// which for a framed label with none of its own is half an x.
QRect captionArea(const QLabel& label) {
    const int margin = label.margin();
    QRect area = label.contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) {
        indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    }
    area.setLeft(area.left() + std::max(indent, 0));
    return area;
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent)
    : QLabel(parent),
      backdrop_(new OpaqueBackdrop(
          *this, [this](QPainter& painter) { drawFrame(&painter); },
          OpaqueBackdrop::PaintedBy::Control)) {
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(accessibleValueLabel);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

// QLabel takes the direction of plain text from its first strong character: a caption with
// Arabic letters would run right to left and sit at the right, beside a tax of digits alone at
// the left.
void ValueLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!backdrop_->paintOnto(painter)) drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(
        &painter, captionArea(*this),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::AlignAbsolute | Qt::TextForceLeftToRight,
        option.palette, isEnabled(), text(), foregroundRole());
}

}  // namespace orvanne::window
