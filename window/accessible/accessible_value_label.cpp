// SPDX-License-Identifier: MIT
#include <QAccessibleWidget>
#include <QLabel>

#include "window/accessible/interfaces.h"
#include "window/widgets/value_label.h"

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

}  // namespace

QAccessibleInterface* accessibleValueLabel(const QString&, QObject* object) {
    auto* label = qobject_cast<ValueLabel*>(object);
    return label != nullptr ? new AccessibleValueLabel(*label) : nullptr;
}

}  // namespace orvanne::window
