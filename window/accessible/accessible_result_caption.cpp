// SPDX-License-Identifier: MIT
#include <QAccessibleWidget>
#include <QLabel>

#include "window/accessible/interfaces.h"
#include "window/widgets/result_caption.h"

namespace orvanne::window {
namespace {

class AccessibleResultCaption final : public QAccessibleWidget {
public:
    explicit AccessibleResultCaption(QLabel& caption)
        : QAccessibleWidget(&caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text which) const override {
        QString text = QAccessibleWidget::text(which);
        if (which == QAccessible::Name && text.isEmpty()) {
            return static_cast<const QLabel*>(widget())->text().trimmed();
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

}  // namespace

QAccessibleInterface* accessibleResultCaption(const QString&, QObject* object) {
    auto* caption = qobject_cast<ResultCaption*>(object);
    return caption != nullptr ? new AccessibleResultCaption(*caption) : nullptr;
}

}  // namespace orvanne::window
