// SPDX-License-Identifier: MIT
#include "window/keys/burst_painting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanne::window {
namespace {

constexpr double kCommonRefreshHz = 60.0;
// Six frames, a tenth of a second at 60 Hz: a burst shows as it goes, and its keys share paints.
constexpr double kFramesPutOff = 6.0;

}  // namespace

BurstPainting::BurstPainting(QWidget& window, std::function<bool()> keysWaiting, QObject& owner)
    : QObject(&owner), window_(window), keysWaiting_(std::move(keysWaiting)) {
    gapEnds_.setSingleShot(true);
    connect(&gapEnds_, &QTimer::timeout, this, &BurstPainting::paintPutOff);
    window_.installEventFilter(this);
}

void BurstPainting::keysActed() {
    if (putOff_ && !keysWaiting_()) paintPutOff();
}

void BurstPainting::paintNow() {
    if (putOff_) paintPutOff();
}

// The toolkit asks for a window's repaint once, with an update request, until the repaint is
// made; the request held back here is asked again by paintPutOff().
bool BurstPainting::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::UpdateRequest) return false;
    const bool gapLong = !sinceLastPaint_.isValid() || sinceLastPaint_.elapsed() >= longestGapMs();
    if (gapLong || !keysWaiting_()) {
        gapEnds_.stop();
        putOff_ = false;
        sinceLastPaint_.start();
        return false;
    }
    putOff_ = true;
    if (!gapEnds_.isActive())
        gapEnds_.start(static_cast<int>(longestGapMs() - sinceLastPaint_.elapsed()));
    return true;
}

int BurstPainting::longestGapMs() const {
    const QScreen* screen = window_.screen();
    const double hz =
        screen != nullptr && screen->refreshRate() > 1.0 ? screen->refreshRate() : kCommonRefreshHz;
    return std::max(1, static_cast<int>(std::lround(kFramesPutOff * 1000.0 / hz)));
}

void BurstPainting::paintPutOff() {
    putOff_ = false;
    gapEnds_.stop();
    // Marked as made, so that the filter lets it through.
    sinceLastPaint_.invalidate();
    QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

}  // namespace orvanne::window
