// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string_view>

#include "core/region.h"
#include "support/expected_texts.h"

class QLabel;

namespace orvanne::window::testing {

// The number and currency formats of the United States; the default Region holds them.
inline core::Region unitedStates() { return core::Region{}; }

// The expected texts (support/expected_texts.h) as the window shows them.
namespace expected = orvanne::testing::expected;
QString asShown(std::string_view text);
// A message box as ModalBoxes::titlesAndTexts() lists it: "title: prompt".
QString titleAndText(const expected::Message& message);
// The summary's prompt as its box shows it.
QString shownSummary(std::string_view orders, std::string_view average);

// Shows the window and waits until it is active, as access keys need.
[[nodiscard]] bool showActive(QWidget& window);

// The control of that name and class in the window. Never null: a test that names a control
// the window lacks ends there, saying which.
template <typename Control = QWidget>
Control* control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("The window has no %s named %s", Control::staticMetaObject.className(), name);
    return found;
}

// The four result labels in the window's order: item amount, subtotal, tax, total due.
QList<QLabel*> resultLabels(const QWidget& window);
// Their captions, in the same order.
QStringList resultCaptions(const QWidget& window);

// The names of the options that are checked, in the window's order of its children: one in an
// exclusive group, none when no option is checked.
QStringList selectedOptions(const QWidget& window);

// The name of the widget that has the keyboard focus, or "(none)".
QString focusName();

// Keys as the user types them: to whichever widget has the focus.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);

// The application's font as ORVANNE_TEST_FONT names it ("Family,points"), or the toolkit's
// default.
QFont testFont();
// Makes that font the application's, and says whether it is the family asked for: a missing
// font would test the fallback instead. True when ORVANNE_TEST_FONT is not set.
[[nodiscard]] bool applyTestFont();

// Whether the library named in ORVANNE_EXPECT_LOADED (a file name, such as the GTK 3 platform
// theme's libqgtk3.so), if set, is loaded into this process: a variant of a test that asks for a
// platform theme must not pass on the toolkit's defaults because the theme is missing.
bool expectedLibraryLoaded();

// Whether nothing is left of any window: no top-level widget at all, shown or hidden. A window
// deletes its message box with it, so this holds once every window of a test is gone. Each
// widget left over is logged.
bool nothingLeftOpen();

}  // namespace orvanne::window::testing
