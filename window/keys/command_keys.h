// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <vector>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace orvanne::window {

// The window's command keys: Enter, Esc and the access keys. Enter presses the push button that
// has the focus, or the default button when the focus is anywhere else; Esc presses the cancel
// button. Neither closes the window. The keys are taken from the window and each of its
// controls before the control acts on them: under some platform themes (GTK 3) frames and
// options take Return for themselves. None acts as a shortcut: a screen reader's bridge holds
// back each key press until the screen reader has seen it, and shortcuts act before that hold,
// so Enter or Alt+O would overtake the digits typed just before it. The access keys' shortcuts
// stay registered, so that assistive technology reads them, but are overridden. A modifier pressed
// alone, which no control acts on, goes no further, nor does the release of a key taken here
// (Enter, Esc, a modifier, an access key).
class CommandKeys final : public QObject {
    Q_OBJECT

public:
    // Watches `window` and the controls it holds now.
    CommandKeys(QWidget& window, QPushButton& defaultButton, QPushButton& cancelButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool overrideShortcut(QKeyEvent& key) const;
    bool press(const QKeyEvent& key);
    bool release(const QKeyEvent& key);

    QWidget& window_;
    QPushButton& defaultButton_;
    QPushButton& cancelButton_;
    std::vector<int> accessKeysDown_;  // the keys of access keys pressed here, until released
};

}  // namespace orvanne::window
