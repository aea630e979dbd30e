// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "wait_limit.h"

namespace orvanne::window::testing {
namespace {

QWidget* focusedOrNull() { return QApplication::focusWidget(); }

}  // namespace

QString asShown(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString titleAndText(const expected::Message& message) {
    return asShown(message.title) + QStringLiteral(": ") + asShown(message.prompt);
}

QString shownSummary(std::string_view orders, std::string_view average) {
    return asShown(expected::summaryPrompt(orders, average, expected::kShownLineBreak));
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, orvanne::testing::waitLimitMs());
}

QList<QLabel*> resultLabels(const QWidget& window) {
    QList<QLabel*> labels;
    for (const char* name : {"lblItemAmount", "lblSubTotal", "lblTax", "lblTotal"}) {
        labels.append(control<QLabel>(window, name));
    }
    return labels;
}

QStringList resultCaptions(const QWidget& window) {
    QStringList captions;
    for (const QLabel* label : resultLabels(window)) captions.append(label->text());
    return captions;
}

QStringList selectedOptions(const QWidget& window) {
    QStringList selected;
    for (const QRadioButton* option : window.findChildren<QRadioButton*>()) {
        if (option->isChecked()) selected.append(option->objectName());
    }
    return selected;
}

QString focusName() {
    const QWidget* focused = focusedOrNull();
    return focused != nullptr ? focused->objectName() : QStringLiteral("(none)");
}

void press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focusedOrNull(), static_cast<Qt::Key>(key), modifiers);
}

void type(const QString& text) { QTest::keyClicks(focusedOrNull(), text); }

QFont testFont() {
    const QStringList named = QString::fromUtf8(qgetenv("ORVANNE_TEST_FONT")).split(u',');
    if (named.size() != 2) return QApplication::font();
    return QFont(named[0], named[1].toInt());
}

bool applyTestFont() {
    if (qEnvironmentVariableIsEmpty("ORVANNE_TEST_FONT")) return true;
    const QFont font = testFont();
    QApplication::setFont(font);
    return QFontInfo(QApplication::font()).family() == font.family();
}

bool expectedLibraryLoaded() {
    const QByteArray expected = qgetenv("ORVANNE_EXPECT_LOADED");
    if (expected.isEmpty()) return true;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("/" + expected);
}

bool nothingLeftOpen() {
    const QWidgetList left = QApplication::topLevelWidgets();
    for (const QWidget* widget : left) {
        qWarning("Left over: %s \"%s\"%s", widget->metaObject()->className(),
                 qPrintable(widget->objectName()), widget->isVisible() ? ", shown" : "");
    }
    return left.isEmpty();
}

}  // namespace orvanne::window::testing
