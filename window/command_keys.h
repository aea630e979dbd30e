#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace orvanne::window {

// The window's Enter and Esc. Enter presses the push button that has the focus, or the default
// button when the focus is anywhere else; Esc presses the cancel button. Neither closes the
// window. The keys reach the window when the control with the focus leaves them unhandled, as
// the text box, the options and the push buttons of a plain window do.
class CommandKeys final : public QObject {
    Q_OBJECT

public:
    CommandKeys(QWidget& window, QPushButton& defaultButton, QPushButton& cancelButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QPushButton& defaultButton_;
    QPushButton& cancelButton_;
};

}  // namespace orvanne::window
