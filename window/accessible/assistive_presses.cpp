// SPDX-License-Identifier: MIT
#include "window/accessible/assistive_presses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <deque>

namespace orvanne::window {
namespace {

class PressQueue final : public QObject {
public:
    static PressQueue& instance() {
        static QPointer<PressQueue> queue;
        // One for the application, deleted with it.
        if (queue == nullptr) queue = new PressQueue(QCoreApplication::instance());
        return *queue;
    }

    void add(QAbstractButton& button) {
        queued_.emplace_back(&button);
        runSoon();
    }

    void boxOperationStarted() { ++boxOperations_; }
    void boxOperationEnded() {
        --boxOperations_;
        runSoon();
    }

private:
    using QObject::QObject;

    void runSoon() { QMetaObject::invokeMethod(this, &PressQueue::runNext, Qt::QueuedConnection); }

    // A box's own button may go ahead of the window's presses that wait for the box to close.
    bool mayRunNow(const QAbstractButton& button) const {
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal == button.window()) return true;
        return modal == nullptr && boxOperations_ == 0;
    }

    void runNext() {
        std::erase_if(queued_, [](const QPointer<QAbstractButton>& button) {
            return button == nullptr || !button->isVisible() || !button->isEnabled();
        });
        const auto next = std::ranges::find_if(
            queued_,
            [this](const QPointer<QAbstractButton>& button) { return mayRunNow(*button); });
        if (next == queued_.end()) return;
        const QPointer<QAbstractButton> button = *next;
        queued_.erase(next);
        button->click();
        if (!queued_.empty()) runSoon();
    }

    std::deque<QPointer<QAbstractButton>> queued_;
    int boxOperations_ = 0;
};

}  // namespace

bool canPressNow(const QAbstractButton& button) {
    const QWidget* modal = QApplication::activeModalWidget();
    return button.isVisible() && button.isEnabled() &&
           (modal == nullptr || modal == button.window());
}

void queuePress(QAbstractButton& button) { PressQueue::instance().add(button); }

OperationShowingBox::OperationShowingBox() { PressQueue::instance().boxOperationStarted(); }

OperationShowingBox::~OperationShowingBox() { PressQueue::instance().boxOperationEnded(); }

}  // namespace orvanne::window
