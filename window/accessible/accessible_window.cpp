// SPDX-License-Identifier: MIT
#include <QAccessibleWidget>
#include <QWidget>

#include "window/accessible/announcement.h"
#include "window/accessible/interfaces.h"

namespace orvanne::window {
namespace {

class AccessibleWindow final : public QAccessibleWidget {
public:
    AccessibleWindow(QWidget& window, Announcement& announcement)
        : QAccessibleWidget(&window, QAccessible::Window), announcement_(announcement) {}

    // The controls, then the announcement.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount()) return announcement();
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child == announcement()) return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessibleInterface* announcement() const {
        return QAccessible::queryAccessibleInterface(&announcement_);
    }

    Announcement& announcement_;
};

}  // namespace

QAccessibleInterface* accessibleAnnouncingWindow(const QString&, QObject* object) {
    auto* window = qobject_cast<QWidget*>(object);
    if (window == nullptr || !window->isWindow()) return nullptr;
    Announcement* announcement = Announcement::findIn(*window);
    return announcement != nullptr ? new AccessibleWindow(*window, *announcement) : nullptr;
}

}  // namespace orvanne::window
