// SPDX-License-Identifier: MIT
#include "window/widgets/wrapping_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <optional>

namespace orvanne::window {
namespace {

// The height of the two lines a caption may take, measured as drawn: the toolkit lays lines out
// a pixel or two taller than the font's line spacing. The window's buttons share one font and
// one size, so the measure made for one serves the next.
struct TwoLines {
    QFont font;
    int dpi = 0;
    QRect area;
    int flags = 0;
    int height = 0;

    bool isFor(const QFont& otherFont, int otherDpi, const QRect& otherArea, int otherFlags) const {
        return font == otherFont && dpi == otherDpi && area == otherArea && flags == otherFlags;
    }
};

int twoLinesHeight(const QWidget& button, const QRect& area, int flags) {
    static std::optional<TwoLines> last;
    const QFont& font = button.font();
    const int dpi = button.logicalDpiY();
    if (!last || !last->isFor(font, dpi, area, flags)) {
        const int height =
            button.fontMetrics().boundingRect(area, flags, QStringLiteral("X\nX")).height();
        last = TwoLines{font, dpi, area, flags, height};
    }
    return last->height;
}

}  // namespace

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

bool WrappingButton::showsCaptionWholeAt(QSize size) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), size);
    const QRect area = captionArea(option);
    const QFontMetrics metrics = fontMetrics();
    const int flags = captionFlags(option);
    const QRect needed = metrics.boundingRect(area, flags, text());
    return needed.width() <= area.width() && needed.height() <= area.height() &&
           needed.height() <= twoLinesHeight(*this, area, flags);
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the bevel and the focus frame; the caption is drawn here, wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect area = captionArea(option);
    if (option.state.testAnyFlags(QStyle::State_Sunken | QStyle::State_On)) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    painter.drawItemText(area, captionFlags(option), palette(), isEnabled(), caption,
                         QPalette::ButtonText);
}

// The button's contents less the horizontal margin the style gives a caption.
QRect WrappingButton::captionArea(const QStyleOptionButton& option) const {
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    return contents.adjusted(margin, 0, -margin, 0);
}

int WrappingButton::captionFlags(const QStyleOptionButton& option) const {
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) != 0;
    return Qt::AlignCenter | Qt::TextWordWrap |
           (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

}  // namespace orvanne::window
