// SPDX-License-Identifier: MIT
#include "modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <utility>

namespace orvanne::window::testing {
namespace {

constexpr int kPollMilliseconds = 5;

ShownBox describe(const QMessageBox& box) {
    return ShownBox{.title = box.windowTitle(),
                    .text = box.text(),
                    .icon = box.icon(),
                    .buttonCount = box.buttons().size(),
                    .hasOk = box.button(QMessageBox::Ok) != nullptr,
                    .owner = box.parentWidget(),
                    .modal = box.isModal(),
                    .textFormat = box.textFormat()};
}

}  // namespace

ModalBoxes::ModalBoxes() {
    connect(&poll_, &QTimer::timeout, this, &ModalBoxes::closeOpenBox);
    poll_.start(kPollMilliseconds);
}

void ModalBoxes::whileNextIsOpen(std::function<void(QMessageBox&)> action) {
    whileOpen_ = std::move(action);
}

void ModalBoxes::closeOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // The action may run events; the box must not be taken up again meanwhile.
    poll_.stop();
    shown_.push_back(describe(*box));
    if (whileOpen_) std::exchange(whileOpen_, nullptr)(*box);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->close();
    }
    poll_.start();
}

QStringList ModalBoxes::titlesAndTexts() const {
    QStringList lines;
    for (const ShownBox& box : shown_) lines.append(box.title + QStringLiteral(": ") + box.text);
    return lines;
}

}  // namespace orvanne::window::testing
