// SPDX-License-Identifier: MIT
// A digit typed into a line edit goes straight in, and leaves the line edit as a stock one
// typed the same keys: the text, the cursor and what undo brings back, wherever the cursor or
// the selection was, for digits typed with Shift, on the keypad or of another script. Any other
// key, and a digit with Control or into a read-only box, still goes to the line edit itself.
#include "window/keys/typed_digits.h"

#include <QLineEdit>
#include <QTest>
#include <utility>
#include <vector>

using orvanne::window::TypedDigits;

namespace {

struct Key {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

using Keys = std::vector<Key>;

const Key kUndo{Qt::Key_Z, QString(), Qt::ControlModifier};

// A line edit that counts the key presses it weighs itself, less the modifiers pressed alone
// that QTest types before a key with modifiers.
class CountingLineEdit final : public QLineEdit {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control) ++presses;
        QLineEdit::keyPressEvent(event);
    }
};

void typeInto(QLineEdit& box, const Keys& keys) {
    for (const Key& key : keys) {
        QTest::sendKeyEvent(QTest::Click, &box, key.key, key.text, key.modifiers);
    }
}

// `text` with the cursor at `cursor`, or selected from `selectionStart` for `selectionLength`.
void prepare(QLineEdit& box, const QString& text, int cursor, int selectionStart,
             int selectionLength) {
    box.setText(text);
    box.setCursorPosition(cursor);
    if (selectionLength > 0) box.setSelection(selectionStart, selectionLength);
}

}  // namespace

Q_DECLARE_METATYPE(Keys)

class TypedDigitsTest final : public QObject {
    Q_OBJECT

private slots:
    void typedAsIntoAStockLineEdit_data();
    void typedAsIntoAStockLineEdit();
    void readOnlyBoxTakesNoDigit();
};

void TypedDigitsTest::typedAsIntoAStockLineEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("weighedByTheBox");

    const Key one{Qt::Key_1, "1"};
    const Key two{Qt::Key_2, "2"};
    QTest::newRow("at the end") << "12" << 2 << 0 << 0 << Keys{one, two} << 0;
    QTest::newRow("in the middle") << "12" << 1 << 0 << 0 << Keys{two} << 0;
    QTest::newRow("over a selection") << "1234" << 0 << 1 << 2 << Keys{one} << 0;
    QTest::newRow("over all, selected") << "1234" << 0 << 0 << 4 << Keys{two, one} << 0;
    QTest::newRow("with Shift, as on a French layout")
        << "" << 0 << 0 << 0 << Keys{{Qt::Key_1, "1", Qt::ShiftModifier}} << 0;
    QTest::newRow("on the keypad")
        << "5" << 1 << 0 << 0 << Keys{{Qt::Key_7, "7", Qt::KeypadModifier}} << 0;
    QTest::newRow("Arabic-Indic") << "" << 0 << 0 << 0
                                  << Keys{{Qt::Key_unknown, QString(QChar(0x0663))}} << 0;
    QTest::newRow("then undone") << "4" << 1 << 0 << 0 << Keys{one, two, kUndo} << 1;
    QTest::newRow("undone over a selection") << "789" << 0 << 0 << 3 << Keys{one, kUndo} << 1;
    QTest::newRow("with Control") << "3" << 1 << 0 << 0
                                  << Keys{{Qt::Key_1, "1", Qt::ControlModifier}} << 1;
    QTest::newRow("a letter") << "3" << 1 << 0 << 0 << Keys{{Qt::Key_A, "a"}} << 1;
    QTest::newRow("Backspace") << "34" << 2 << 0 << 0 << Keys{{Qt::Key_Backspace, "\b"}} << 1;
}

void TypedDigitsTest::typedAsIntoAStockLineEdit() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(Keys, keys);
    QFETCH(int, weighedByTheBox);
    CountingLineEdit box;
    new TypedDigits(box);
    QLineEdit stock;
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&box), &stock}) {
        prepare(*edit, text, cursor, selectionStart, selectionLength);
        typeInto(*edit, keys);
    }
    QCOMPARE(box.text(), stock.text());
    QCOMPARE(box.cursorPosition(), stock.cursorPosition());
    QCOMPARE(box.selectedText(), stock.selectedText());
    QCOMPARE(box.presses, weighedByTheBox);
}

void TypedDigitsTest::readOnlyBoxTakesNoDigit() {
    CountingLineEdit box;
    new TypedDigits(box);
    box.setText("12");
    box.setReadOnly(true);
    typeInto(box, Keys{{Qt::Key_3, "3"}});
    QCOMPARE(box.text(), QString("12"));
    QCOMPARE(box.presses, 1);
}

QTEST_MAIN(TypedDigitsTest)
#include "typed_digits_test.moc"
