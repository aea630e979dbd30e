// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace orvanne::window {

// Paints the window once for keys that come together. While `keysWaiting` says that typed-ahead
// keys still wait to act, a paint is put off until the last of them has acted (keysActed()),
// and made sooner only where the window has not painted for kFramesPutOff frames of its screen,
// so that a long burst still shows its progress. With no key waiting, the window paints as it
// always does.
class BurstPainting final : public QObject {
public:
    // A child of `owner`, which `keysWaiting` asks, so that it asks no more once the owner goes.
    BurstPainting(QWidget& window, std::function<bool()> keysWaiting, QObject& owner);

    // The keys that waited may all have acted: the paint put off is made now, if none wait.
    void keysActed();
    // Whatever waits, the paint put off is made now (a box is about to show over the window).
    void paintNow();
    bool hasPaintPutOff() const { return putOff_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int longestGapMs() const;
    void paintPutOff();

    QWidget& window_;
    std::function<bool()> keysWaiting_;
    QElapsedTimer sinceLastPaint_;
    QTimer gapEnds_;
    bool putOff_ = false;
};

}  // namespace orvanne::window
