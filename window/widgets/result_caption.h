// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace orvanne::window {

// A fixed label that says what a result label shows ("Total Due"). To assistive technology it
// is named by its caption but never on screen, since the result label reads the caption with
// its value ("Total Due $7.29"). Shown as well, a screen reader's review of the screen read each
// caption twice ("SubTotal SubTotal $6.75"), or alone on a line of its own where it stands a
// little above its value.
class ResultCaption final : public QLabel {
    Q_OBJECT

public:
    ResultCaption(const QString& caption, QWidget* parent);
};

}  // namespace orvanne::window
