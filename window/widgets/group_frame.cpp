// SPDX-License-Identifier: MIT
#include "window/widgets/group_frame.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QImageReader>
#include <QMargins>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtGlobal>
#include <algorithm>

#include "window/widgets/style_name.h"

namespace orvanne::window {
namespace {

// The image of Fusion's frame, among the toolkit's own resources, and the edge of it that keeps
// its size as the frame stretches.
const char* const kFrameImage = ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr QMargins kFixedEdge(6, 6, 6, 6);

// Before Qt 6.8 Fusion gets the whole box's rectangle here and leaves the room of the title
// above the frame itself: the taller of an option's indicator and a line of the font, and a
// gap of three pixels; a box with neither a title nor a check box keeps the gap alone. From
// 6.8 on, the rectangle it gets is the frame's own.
QRect frameRect(const QStyle& style, const QStyleOption& option, const QWidget* widget) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    constexpr int kGapAboveFrame = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool hasTitleRow = box == nullptr || box->isCheckable() || !box->title().isEmpty();
    const int titleRoom = hasTitleRow
                              ? std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                                         option.fontMetrics.height())
                              : 0;
    return option.rect.adjusted(0, titleRoom + kGapAboveFrame, 0, 0);
#else
    Q_UNUSED(style);
    Q_UNUSED(widget);
    return option.rect;
#endif
}

QPixmap readFrameImage() {
    QImageReader reader(QString::fromLatin1(kFrameImage), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

}  // namespace

bool GroupFrame::draw(const QStyle& style, const QStyleOption& option, QPainter& painter,
                      const QWidget* widget) {
    if (!isFusion(style)) return false;
    if (!image_) image_ = readFrameImage();
    if (image_->isNull()) return false;
    qDrawBorderPixmap(&painter, frameRect(style, option, widget), kFixedEdge, *image_);
    return true;
}

}  // namespace orvanne::window
