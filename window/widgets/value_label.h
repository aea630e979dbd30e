// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QRawFont>
#include <QStringView>
#include <optional>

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
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The border, whole on the device's pixels that the label owns.
    void drawWholeFrame(QPainter& painter);
    // What the label's font gives a text on one line: the font itself, without the fonts the
    // toolkit falls back on, its ascent, the line's height and the advance of an x.
    struct FontFacts {
        QRawFont ownFont;
        qreal ascent;
        qreal lineHeight;
        int xAdvance;
    };
    // Worked out at the first paint after a change of font or screen.
    const FontFacts& fontFacts();
    // Whether the text is one line of characters that the label's own font holds, so that the
    // line has that font's height: drawn then without the style's layout for wrapping.
    static bool isOneLineIn(const QRawFont& font, QStringView text);
    void drawOneLine(QPainter& painter, const QRect& area, const QString& text,
                     const FontFacts& facts) const;

    std::optional<FontFacts> fontFacts_;

    // What lies behind the label and its border, painted at the start of each paint.
    OpaqueBackdrop* backdrop_;
};

}  // namespace orvanne::window
