// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <vector>

class QKeyEvent;

namespace orvanne::window::testing {

// Holds back every key press and release that the window system delivers while it lives, as
// a screen reader's bridge does until the screen reader has seen each key, and lets them
// through when asked: in the order typed, posted to the window they were typed in, which hands
// each to whatever has the focus by then. The toolkit's shortcuts are looked up as a key
// arrives, before any hold.
class HeldKeys final : public QObject {
    Q_OBJECT

public:
    HeldKeys();
    ~HeldKeys() override;

    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    // How many keys are held now.
    std::size_t count() const { return held_.size(); }

    // Lets every key held so far through; later keys are held again.
    void release();

    // Whether every key let through has been handed on, since the last release().
    bool allLetThrough() const { return allLetThrough_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Held {
        QPointer<QWindow> window;
        std::unique_ptr<QKeyEvent> key;
    };
    std::vector<Held> held_;
    bool allLetThrough_ = true;
};

}  // namespace orvanne::window::testing
