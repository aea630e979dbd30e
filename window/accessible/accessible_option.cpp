// SPDX-License-Identifier: MIT
#include <QAccessibleWidget>
#include <QRadioButton>

#include "window/accessible/interfaces.h"
#include "window/widgets/access_key_text.h"

namespace orvanne::window {
namespace {

class AccessibleOption final : public QAccessibleWidget {
public:
    explicit AccessibleOption(QRadioButton& option)
        : QAccessibleWidget(&option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Accelerator) return accessKey();
        QString text = QAccessibleWidget::text(which);
        if (which == QAccessible::Name && text.isEmpty()) return withoutAccessKey(option().text());
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option().isChecked();
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        relations.removeIf([this](const QPair<QAccessibleInterface*, QAccessible::Relation>& r) {
            return r.second == QAccessible::Label && r.first->object() == option().parentWidget();
        });
        return relations;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (option().isEnabled()) names << toggleAction();
        return names << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != toggleAction()) {
            QAccessibleWidget::doAction(action);
        } else if (option().isEnabled()) {
            option().toggle();
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != toggleAction()) return QAccessibleWidget::keyBindingsForAction(action);
        const QString key = accessKey();
        return key.isEmpty() ? QStringList() : QStringList{key};
    }

private:
    QRadioButton& option() const { return *static_cast<QRadioButton*>(widget()); }

    // As a push button's reads: the key sequence Qt made from the caption's ampersand.
    QString accessKey() const { return option().shortcut().toString(); }
};

}  // namespace

QAccessibleInterface* accessibleOption(const QString& className, QObject* object) {
    auto* option = qobject_cast<QRadioButton*>(object);
    if (option == nullptr || className != QLatin1String("QRadioButton")) return nullptr;
    return new AccessibleOption(*option);
}

}  // namespace orvanne::window
