// SPDX-License-Identifier: MIT
#include "window/message_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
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

// Orca 48 reads the box shown again from what it learnt of the labels in it when it last hid (not
// showing, the old text), as it presents the box before it reads the events that tell it
// otherwise. A label it has never met it asks the program about: so each label is a new object
// to assistive technology every time the box shows. The box's list of children is told of the
// swap as well: the AT-SPI client library keeps that list, and from it would still hand out the
// old label with the name it kept for it.
void meetLabelsAnew(const QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        QAccessibleInterface* known = QAccessible::queryAccessibleInterface(label);
        if (known == nullptr) continue;
        QAccessibleEvent gone(label, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
        QAccessibleEvent made(label, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
}

}  // namespace

MessageBox::MessageBox(QWidget& owner) : owner_(owner), typeAhead_(new TypeAhead(owner)) {}

void MessageBox::show(const QString& prompt, const QString& title, billing::MessageIcon icon) {
    const OperationShowingBox showing;
    QMessageBox& shown = box();
    shown.setIcon(boxIcon(icon));
    shown.setWindowTitle(title);
    makeRoomForTitle(shown);
    shown.setText(withLineFeeds(prompt));
    meetLabelsAnew(shown);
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

QMessageBox& MessageBox::box() {
    if (box_ == nullptr) {
        box_ = new QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok, &owner_);
        box_->setTextFormat(Qt::PlainText);
        box_->setWindowModality(Qt::ApplicationModal);
        new BoxCentring(*box_, owner_);
        // A button is clicked, by key or pointer, before the box hides.
        QObject::connect(box_, &QMessageBox::buttonClicked, typeAhead_, &TypeAhead::boxClosing);
    }
    return *box_;
}

}  // namespace orvanne::window
