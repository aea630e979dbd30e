// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>
#include <QString>

class QStyleOptionButton;

namespace orvanne::window {

// A push button that breaks a caption too wide for it onto further lines, at its blanks. Only
// the drawing wraps: text() stays the caption as written, so the access key after its
// ampersand keeps working.
class WrappingButton final : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& caption, QWidget* parent);

    // Whether a button of this size shows its caption whole, on no more than two lines.
    bool showsCaptionWholeAt(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionArea(const QStyleOptionButton& option) const;
    int captionFlags(const QStyleOptionButton& option) const;
};

}  // namespace orvanne::window
