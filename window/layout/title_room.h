// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QFont;
class QMessageBox;

namespace orvanne::window {

// The least width of a window's client area at which the title bars of the window managers
// people run show `title` whole, with room to spare: the title in `titleFont`, and beside it
// the most that any of those title bars takes for its icon, buttons and borders.
int titleBarRoom(const QString& title, const QFont& titleFont);

// The font title bars are taken to draw titles in: the platform's title font where it gives
// one, bold, and at least as large as the largest default title font of the desktops (GNOME's
// 11 pt), since most window managers do not tell their title font to their clients.
QFont titleBarFont();

// Makes the box at least titleBarRoom() wide for its window title; call once, after setting the
// title.
void makeRoomForTitle(QMessageBox& box);

}  // namespace orvanne::window
