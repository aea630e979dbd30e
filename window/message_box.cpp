// SPDX-License-Identifier: MIT
#include "window/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWindow>

#include "window/accessible/assistive_presses.h"
#include "window/keys/type_ahead.h"
#include "window/layout/frame_centring.h"
#include "window/layout/title_room.h"

namespace orvanne::window {
namespace {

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
    QMessageBox& shown = box();
    shown.setIcon(boxIcon(icon));
    shown.setWindowTitle(title);
    makeRoomForTitle(shown);
    shown.setText(withLineFeeds(prompt));
    typeAhead_->boxOpening(shown);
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
