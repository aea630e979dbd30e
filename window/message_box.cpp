// SPDX-License-Identifier: MIT
#include "window/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWindow>
#include <chrono>

#include "window/accessible/announcement.h"
#include "window/accessible/assistive_presses.h"
#include "window/keys/type_ahead.h"
#include "window/layout/frame_centring.h"
#include "window/layout/title_room.h"

namespace orvanne::window {
namespace {

// Far longer than a screen reader takes to read a result, even on a busy machine; a screen
// reader that reads none holds a box back no longer than this.
constexpr std::chrono::milliseconds kLongestReadingWait{1000};

QMessageBox::Icon boxIcon(billing::MessageIcon icon) {
    switch (icon) {
        case billing::MessageIcon::Warning:
            return QMessageBox::Warning;
        case billing::MessageIcon::Information:
            return QMessageBox::Information;
    }
    Q_UNREACHABLE();
    return QMessageBox::NoIcon;
}

// A bare CR would show as a stray sign in the box, so every line break becomes one LF.
QString withLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

MessageBox::MessageBox(QWidget& owner) : owner_(owner), typeAhead_(new TypeAhead(owner)) {}

void MessageBox::show(const QString& prompt, const QString& title, billing::MessageIcon icon) {
    const OperationShowingBox showing;
    QMessageBox& shown = newBox(prompt, title, icon);
    typeAhead_->boxOpening(shown);
    // A screen reader reads a box the moment it opens, ahead of results it has been told but has
    // not read yet; so the results go first, as the operations ran.
    if (Announcement* results = Announcement::findIn(owner_))
        results->waitUntilRead(kLongestReadingWait);
    shown.exec();
    typeAhead_->boxClosed();
    // Where no window manager hands the keyboard back to the owner, it takes it back itself.
    // Asked for even while the hidden box still counts as the active window, which would make
    // QWidget::activateWindow() do nothing.
    if (QWindow* window = owner_.window()->windowHandle()) window->requestActivate();
}

QMessageBox& MessageBox::newBox(const QString& prompt, const QString& title,
                                billing::MessageIcon icon) {
    // Once the event that shows this one is over: it may be a key the last box passes on.
    if (lastBox_ != nullptr) lastBox_->deleteLater();
    lastBox_ = new QMessageBox(boxIcon(icon), title, QString(), QMessageBox::Ok, &owner_);
    QMessageBox& box = *lastBox_;
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(prompt));
    box.setWindowModality(Qt::ApplicationModal);
    makeRoomForTitle(box);
    new BoxCentring(box, owner_);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        if (okIcon_.isNull()) okIcon_ = ok->icon();
        ok->setIcon(okIcon_);
    }
    // A button is clicked, by key or pointer, before the box hides.
    QObject::connect(&box, &QMessageBox::buttonClicked, typeAhead_, &TypeAhead::boxClosing);
    return box;
}

}  // namespace orvanne::window
