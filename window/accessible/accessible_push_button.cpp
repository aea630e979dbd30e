// SPDX-License-Identifier: MIT
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPushButton>

#include "window/accessible/assistive_presses.h"
#include "window/accessible/interfaces.h"
#include "window/widgets/access_key_text.h"

namespace orvanne::window {
namespace {

// Reads as the toolkit's own push button does; only its Press differs (assistive_presses.h).
class AccessiblePushButton final : public QAccessibleWidget {
public:
    explicit AccessiblePushButton(QPushButton& button)
        : QAccessibleWidget(&button, QAccessible::Button) {}

    QString text(QAccessible::Text which) const override {
        QString text;
        if (which == QAccessible::Accelerator) text = accessKey();
        if (which == QAccessible::Name) {
            text = button().accessibleName();
            if (text.isEmpty()) text = withoutAccessKey(button().text());
        }
        return text.isEmpty() ? QAccessibleWidget::text(which) : text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button().isDown();
        state.defaultButton = button().isDefault();
        return state;
    }

    // Offered only while a press would run, so that a press that cannot run answers failure.
    QStringList actionNames() const override {
        QStringList names;
        if (canPressNow(button())) names << pressAction();
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (canPressNow(button())) {
            queuePress(button());
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction()) return QAccessibleWidget::keyBindingsForAction(action);
        return {button().shortcut().toString()};
    }

private:
    QPushButton& button() const { return *static_cast<QPushButton*>(widget()); }

    QString accessKey() const {
        if (button().isDefault())
            return QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
        return button().shortcut().toString(QKeySequence::NativeText);
    }
};

}  // namespace

QAccessibleInterface* accessiblePushButton(const QString& className, QObject* object) {
    auto* button = qobject_cast<QPushButton*>(object);
    // A button with a menu opens it, and is left to the toolkit; so is a toggle button.
    if (button == nullptr || className != QLatin1String("QPushButton") ||
        button->menu() != nullptr || button->isCheckable()) {
        return nullptr;
    }
    return new AccessiblePushButton(*button);
}

}  // namespace orvanne::window
