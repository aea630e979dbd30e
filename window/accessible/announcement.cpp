// SPDX-License-Identifier: MIT
#include "window/accessible/announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

#include "window/accessible/interfaces.h"

namespace orvanne::window {
namespace {

// A screen reader reads a notification some milliseconds after it shows; notifications told
// since then keep theirs too. Older ones go.
constexpr std::size_t kNotificationsKept = 4;

// Never on screen, so that nothing reads it but what it tells.
QAccessible::State offScreen() {
    QAccessible::State state;
    state.invisible = true;
    return state;
}

// A notification or its label: parts of the status bar with no object of their own. Only the
// label carries the text, so that it is read once.
class AccessiblePart final : public QAccessibleInterface {
public:
    AccessiblePart(QAccessible::Role role, QAccessibleInterface& parent, QString text = {},
                   std::function<void()> onRead = {})
        : role_(role), parent_(parent), text_(std::move(text)), onRead_(std::move(onRead)) {}

    void setChild(QAccessibleInterface& child) { child_ = &child; }

    // Whether a text has been asked for since it was told, or is no longer waited for.
    bool unread() const { return !text_.isEmpty() && !read_; }
    void markRead() const { read_ = true; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_.window(); }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &parent_; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? child_ : nullptr; }
    int childCount() const override { return child_ != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == child_ ? 0 : -1;
    }

    // Only assistive technology asks for a notification's text.
    QString text(QAccessible::Text which) const override {
        if (which != QAccessible::Name) return {};
        if (unread()) {
            markRead();
            if (onRead_) onRead_();
        }
        return text_;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return offScreen(); }

private:
    QAccessible::Role role_;
    QAccessibleInterface& parent_;
    QString text_;
    std::function<void()> onRead_;
    mutable bool read_ = false;
    QAccessibleInterface* child_ = nullptr;
};

// The status bar, which owns its notifications, newest last, and their labels.
class AccessibleStatusBar final : public QAccessibleObject {
public:
    explicit AccessibleStatusBar(Announcement& announcement)
        : QAccessibleObject(&announcement), announcement_(announcement) {}

    ~AccessibleStatusBar() override {
        while (!told_.empty()) forgetOldest();
    }

    AccessibleStatusBar(const AccessibleStatusBar&) = delete;
    AccessibleStatusBar& operator=(const AccessibleStatusBar&) = delete;

    // A new notification with its label; the oldest goes once there are too many.
    QAccessibleInterface& add(const QString& text) {
        auto* notification = new AccessiblePart(QAccessible::Notification, *this);
        auto* label = new AccessiblePart(QAccessible::StaticText, *notification, text, [this] {
            if (allRead()) Q_EMIT announcement_.allRead();
        });
        notification->setChild(*label);
        told_.push_back({QAccessible::registerAccessibleInterface(notification),
                         QAccessible::registerAccessibleInterface(label)});
        QAccessibleEvent created(notification, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
        if (told_.size() > kNotificationsKept) {
            QAccessibleEvent destroyed(notificationAt(0), QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&destroyed);
            forgetOldest();
        }
        return *notification;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? notificationAt(index) : nullptr;
    }
    int childCount() const override { return static_cast<int>(told_.size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto found = std::ranges::find_if(told_, [child](const Told& told) {
            return QAccessible::accessibleInterface(told.notification) == child;
        });
        return found != told_.end() ? static_cast<int>(found - told_.begin()) : -1;
    }

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return offScreen(); }

    bool allRead() const {
        return std::ranges::none_of(told_, [](const Told& told) { return label(told).unread(); });
    }
    void markAllRead() const {
        for (const Told& told : told_) label(told).markRead();
    }

private:
    struct Told {
        QAccessible::Id notification;
        QAccessible::Id label;
    };

    static const AccessiblePart& label(const Told& told) {
        return static_cast<const AccessiblePart&>(*QAccessible::accessibleInterface(told.label));
    }

    QAccessibleInterface* notificationAt(int index) const {
        return QAccessible::accessibleInterface(
            told_.at(static_cast<std::size_t>(index)).notification);
    }

    void forgetOldest() {
        QAccessible::deleteAccessibleInterface(told_.front().label);
        QAccessible::deleteAccessibleInterface(told_.front().notification);
        told_.pop_front();
    }

    Announcement& announcement_;
    std::deque<Told> told_;
};

// The interface is accessibleAnnouncement's where the factory was installed before the window
// was made; none otherwise.
AccessibleStatusBar* statusBarOf(Announcement& announcement) {
    return dynamic_cast<AccessibleStatusBar*>(QAccessible::queryAccessibleInterface(&announcement));
}

}  // namespace

QAccessibleInterface* accessibleAnnouncement(const QString&, QObject* object) {
    auto* announcement = qobject_cast<Announcement*>(object);
    return announcement != nullptr ? new AccessibleStatusBar(*announcement) : nullptr;
}

Announcement::Announcement(QWidget& window) : QObject(&window) {}

Announcement& Announcement::of(QWidget& window) {
    Announcement* announcement = findIn(window);
    return announcement != nullptr ? *announcement : *new Announcement(window);
}

Announcement* Announcement::findIn(const QWidget& window) {
    return window.findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
}

void Announcement::tell(const QString& text) {
    AccessibleStatusBar* statusBar = statusBarOf(*this);
    if (text.isEmpty() || statusBar == nullptr) return;
    QAccessibleEvent shown(&statusBar->add(text), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void Announcement::waitUntilRead(std::chrono::milliseconds longest) {
    const AccessibleStatusBar* statusBar = statusBarOf(*this);
    if (statusBar == nullptr) return;
    if (QAccessible::isActive() && !statusBar->allRead()) {
        QEventLoop reading;
        QTimer::singleShot(longest, &reading, &QEventLoop::quit);
        connect(this, &Announcement::allRead, &reading, &QEventLoop::quit);
        reading.exec();
    }
    statusBar->markAllRead();
}

}  // namespace orvanne::window
