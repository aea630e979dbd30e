// SPDX-License-Identifier: MIT
#include "caption_room.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <optional>

namespace orvanne::window::testing {
namespace {

constexpr int kMaxButtonLines = 2;

QString sizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// "needs WxH, has WxH" when `needed` does not fit into `room`.
std::optional<QString> lacksRoom(QSize needed, QSize room) {
    if (needed.width() <= room.width() && needed.height() <= room.height()) return std::nullopt;
    return QStringLiteral("needs %1, has %2").arg(sizeText(needed), sizeText(room));
}

std::optional<QString> checkLabel(const QLabel& label) {
    const QFontMetrics font = label.fontMetrics();
    const int flags = label.buddy() != nullptr ? Qt::TextShowMnemonic : 0;
    // QLabel's own rule for an indent left unset: half an "x" when it has a frame.
    const int indent = label.indent() >= 0      ? label.indent()
                       : label.frameWidth() > 0 ? font.horizontalAdvance(u'x') / 2
                                                : 0;
    const QRect room = label.contentsRect().adjusted(label.margin() + indent, label.margin(),
                                                     -label.margin(), -label.margin());
    return lacksRoom(font.size(flags, label.text()), room.size());
}

std::optional<QString> checkOption(const QRadioButton& option) {
    QStyleOptionButton style;
    style.initFrom(&option);
    style.text = option.text();
    const QRect room =
        option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
    return lacksRoom(option.fontMetrics().size(Qt::TextShowMnemonic, option.text()), room.size());
}

std::optional<QString> checkPushButton(const QPushButton& button) {
    QStyleOptionButton style;
    style.initFrom(&button);
    style.text = button.text();
    if (button.isDefault()) style.features |= QStyleOptionButton::DefaultButton;
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &style, &button);
    const QFontMetrics font = button.fontMetrics();
    // Word wrap never breaks inside a word, so a word too wide shows as a bounding box too wide.
    const QRect text = font.boundingRect(
        room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button.text());
    const int lines = (text.height() + font.leading()) / font.lineSpacing();
    if (lines > kMaxButtonLines) return QStringLiteral("takes %1 lines").arg(lines);
    return lacksRoom(text.size(), room.size());
}

std::optional<QString> checkFrame(const QGroupBox& frame) {
    if (frame.title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox style;
    style.initFrom(&frame);
    style.text = frame.title();
    style.textAlignment = frame.alignment();
    style.lineWidth = 1;
    style.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = frame.style()->subControlRect(QStyle::CC_GroupBox, &style,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    // The style sizes the title's area to the text, so what matters is that the frame holds it.
    const QRect room = title.intersected(frame.rect());
    return lacksRoom(frame.fontMetrics().size(Qt::TextShowMnemonic, frame.title()), room.size());
}

std::optional<QString> checkTextBox(const QLineEdit& box) {
    QStyleOptionFrame style;
    style.initFrom(&box);
    style.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &style, &box) : 0;
    const QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &style, &box);
    const QMargins margins = box.textMargins();
    const QString shown = box.text().isEmpty() ? QStringLiteral("0") : box.text();
    return lacksRoom(box.fontMetrics().size(0, shown), room.marginsRemoved(margins).size());
}

std::optional<QString> checkCaption(const QWidget& control) {
    if (const auto* option = qobject_cast<const QRadioButton*>(&control))
        return checkOption(*option);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return checkPushButton(*button);
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return checkLabel(*label);
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return checkFrame(*frame);
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return checkTextBox(*box);
    return std::nullopt;
}

bool hasMeasuredCaption(const QWidget& control) {
    return qobject_cast<const QRadioButton*>(&control) != nullptr ||
           qobject_cast<const QPushButton*>(&control) != nullptr ||
           qobject_cast<const QLabel*>(&control) != nullptr ||
           qobject_cast<const QGroupBox*>(&control) != nullptr ||
           qobject_cast<const QLineEdit*>(&control) != nullptr;
}

bool insideContainer(const QWidget& control) {
    const QWidget* container = control.parentWidget();
    return container == nullptr || container->rect().contains(control.geometry());
}

}  // namespace

std::optional<QString> captionLacksRoom(const QWidget& control) {
    if (!hasMeasuredCaption(control)) {
        return QStringLiteral("a %1 has no caption to measure")
            .arg(QString::fromLatin1(control.metaObject()->className()));
    }
    return checkCaption(control);
}

QStringList clippedCaptions(const QWidget& window) {
    QStringList clipped;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty()) continue;
        const QString name = control->objectName();
        if (!insideContainer(*control)) {
            clipped << QStringLiteral("%1: reaches past its container").arg(name);
        }
        if (const auto lack = checkCaption(*control)) {
            const QString caption =
                control->property("text").toString() + control->property("title").toString();
            clipped << QStringLiteral("%1 \"%2\": %3").arg(name, caption, *lack);
        }
    }
    return clipped;
}

}  // namespace orvanne::window::testing
