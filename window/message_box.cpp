#include "window/message_box.h"

#include <QMessageBox>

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

void showMessageBox(QWidget& owner, const QString& prompt, const QString& title,
                    billing::MessageIcon icon) {
    QMessageBox box(boxIcon(icon), title, withLineFeeds(prompt), QMessageBox::Ok, &owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Where no window manager hands the keyboard back to the owner, it takes it back itself.
    owner.activateWindow();
}

}  // namespace orvanne::window
