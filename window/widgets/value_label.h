// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace orvanne::window {

class OpaqueBackdrop;

// A label that shows a result: a single-line border, and to assistive technology a name that
// says what the value is and then the value, "Total Due $7.29": its accessible description (the
// caption beside it) followed by the text it shows, the description alone while it shows none.
// A plain label with no text would be named after the frame around it instead.
class ValueLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ValueLabel(QWidget* parent);

protected:
    // Every caption left to right at the left of the box, as the window is laid out, whatever
    // script it holds; the bidirectional runs inside it keep their own order.
    void paintEvent(QPaintEvent* event) override;

private:
    // The border, whole on the device's pixels that the label owns.
    void drawWholeFrame(QPainter& painter);

    // What lies behind the label and its border, painted at the start of each paint.
    OpaqueBackdrop* backdrop_;
};

}  // namespace orvanne::window
