// SPDX-License-Identifier: MIT
#include "window/layout/label_room.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>

namespace orvanne::window {
namespace {

// The longest line a wrapping label is first laid out in, in average characters.
constexpr int kWrapWidthInCharacters = 80;
// The height any label lays its text out within.
constexpr int kLayoutHeight = 2000;
// The width a label that does not wrap lays its text out within.
constexpr int kUnwrappedWidth = 2000;

bool isPlainText(const QLabel& label) {
    return label.textFormat() == Qt::PlainText ||
           (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// An empty label is measured as an average character where it never had a text, which only
// the label itself knows.
bool isPlainCaption(const QLabel& label) {
    return !label.text().isEmpty() && isPlainText(label) && label.frameWidth() == 0 &&
           label.indent() <= 0 && label.pixmap().isNull() && label.picture().isNull() &&
           label.movie() == nullptr && label.minimumSize().isNull();
}

// The flags the label lays its text out with: its alignment made absolute, without centring,
// whose halving only rounds, and with its access key shown where a buddy takes it.
int layoutFlags(const QLabel& label) {
    // A label expands tabs and wraps as set, besides its alignment.
    const unsigned textFlags =
        Qt::TextExpandTabs | (label.wordWrap() ? unsigned{Qt::TextWordWrap} : 0U);
    const Qt::Alignment align = label.alignment() | Qt::Alignment::fromInt(textFlags);
    const Qt::LayoutDirection direction =
        label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment uncentred =
        QStyle::visualAlignment(direction, align) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    int flags = static_cast<int>(uncentred.toInt());
    if (label.buddy() != nullptr && label.text().contains(u'&')) {
        flags |= Qt::TextShowMnemonic;
        QStyleOption option;
        option.initFrom(&label);
        if (label.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &label) == 0)
            flags |= Qt::TextHideMnemonic;
    }
    return flags;
}

// A wrapping label tries narrower widths while its text stays within a few lines, so that a
// short text takes a block's shape rather than one long line.
QRect wrappedBounds(const QFontMetrics& metrics, int width, int flags, const QString& text) {
    QRect bounds = metrics.boundingRect(0, 0, width, kLayoutHeight, flags, text);
    if (bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > width / 2)
        bounds = metrics.boundingRect(0, 0, width / 2, kLayoutHeight, flags, text);
    if (bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > width / 4)
        bounds = metrics.boundingRect(0, 0, width / 4, kLayoutHeight, flags, text);
    return bounds;
}

}  // namespace

QSize labelRoom(const QLabel& label) {
    if (!isPlainCaption(label)) return label.sizeHint();
    label.ensurePolished();
    const QFontMetrics metrics = label.fontMetrics();
    const QMargins margins = label.contentsMargins();
    const int extra = 2 * label.margin();
    const int outside = extra + margins.left() + margins.right();
    const int flags = layoutFlags(label);
    const QRect bounds =
        label.wordWrap()
            ? wrappedBounds(metrics,
                            std::min(metrics.averageCharWidth() * kWrapWidthInCharacters,
                                     label.maximumWidth()) -
                                outside,
                            flags, label.text())
            : metrics.boundingRect(0, 0, kUnwrappedWidth - outside, kLayoutHeight, flags,
                                   label.text());
    return {bounds.width() + outside, bounds.height() + extra + margins.top() + margins.bottom()};
}

}  // namespace orvanne::window
