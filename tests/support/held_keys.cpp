// SPDX-License-Identifier: MIT
#include "held_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace orvanne::window::testing {
namespace {

// Posted after the keys let through, so it arrives once they all have.
const auto kLetThrough = static_cast<QEvent::Type>(QEvent::User + 1);

}  // namespace

HeldKeys::HeldKeys() { QCoreApplication::instance()->installEventFilter(this); }

HeldKeys::~HeldKeys() { QCoreApplication::instance()->removeEventFilter(this); }

void HeldKeys::release() {
    std::vector<Held> released;
    released.swap(held_);
    for (Held& held : released) {
        if (held.window != nullptr) QCoreApplication::postEvent(held.window, held.key.release());
    }
    allLetThrough_ = false;
    QCoreApplication::postEvent(this, new QEvent(kLetThrough));
}

bool HeldKeys::event(QEvent* event) {
    if (event->type() != kLetThrough) return QObject::event(event);
    allLetThrough_ = true;
    return true;
}

// Each key comes to its window first, as a spontaneous event; what is let through is not.
bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!event->spontaneous() || window == nullptr) return false;
    held_.push_back({window, std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event->clone()))});
    return true;
}

}  // namespace orvanne::window::testing
