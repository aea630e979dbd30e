#include "window/value_label.h"

#include <QAccessibleWidget>

namespace orvanne::window {
namespace {

class AccessibleValueLabel final : public QAccessibleWidget {
public:
    explicit AccessibleValueLabel(QLabel& label)
        : QAccessibleWidget(&label, QAccessible::StaticText) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* accessibleValueLabel(const QString&, QObject* object) {
    auto* label = qobject_cast<ValueLabel*>(object);
    return label != nullptr ? new AccessibleValueLabel(*label) : nullptr;
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(accessibleValueLabel);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

}  // namespace orvanne::window
