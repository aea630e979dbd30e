// SPDX-License-Identifier: MIT
#include "window/layout/title_room.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace orvanne::window {
namespace {

// The most a title bar takes beside its title, in pixels: measured on Debian 12 with a
// resizable window (icon, three buttons, borders) as the least width showing a title whole,
// less the title's own width: KWin 5.27 with Breeze 156 (it centres the title on the whole
// bar), xfwm4 121, openbox 119, mutter 37.
constexpr int kTitleBarFurniture = 160;
// Room to spare beyond that, for a theme with wider buttons or borders.
constexpr int kSpare = 24;
constexpr qreal kLeastTitlePointSize = 11;

}  // namespace

int titleBarRoom(const QString& title, const QFont& titleFont) {
    return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarFurniture + kSpare;
}

QFont titleBarFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    if (font.pointSizeF() < kLeastTitlePointSize) font.setPointSizeF(kLeastTitlePointSize);
    return font;
}

void makeRoomForTitle(QMessageBox& box) {
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (layout == nullptr) return;
    // A spacer in the box's own layout, which sets the box's fixed size as it shows, lies within
    // the layout's margins.
    const QMargins margins = layout->contentsMargins();
    const int width =
        titleBarRoom(box.windowTitle(), titleBarFont()) - margins.left() - margins.right();
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                    layout->rowCount(), 0, 1, layout->columnCount());
}

}  // namespace orvanne::window
