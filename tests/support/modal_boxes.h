// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace orvanne::window::testing {

// What one message box showed.
struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttonCount = 0;
    bool hasOk = false;
    const QWidget* owner = nullptr;
    bool modal = false;
    Qt::TextFormat textFormat = Qt::AutoText;
};

// Records and closes, by its OK button, every message box that opens while it lives. A message
// box runs its own event loop, so this polls QApplication::activeModalWidget() from a timer.
class ModalBoxes final : public QObject {
    Q_OBJECT

public:
    ModalBoxes();

    // Runs once, in the next box's event loop while the box is still open.
    void whileNextIsOpen(std::function<void(QMessageBox&)> action);

    const std::vector<ShownBox>& shown() const { return shown_; }
    // Each box shown as one line, "title: text", in the order they opened.
    QStringList titlesAndTexts() const;

private:
    void closeOpenBox();

    QTimer poll_;
    std::vector<ShownBox> shown_;
    std::function<void(QMessageBox&)> whileOpen_;
};

}  // namespace orvanne::window::testing
