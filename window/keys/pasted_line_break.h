// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

namespace orvanne::window {

// Drops the line breaks that end a pasted text, as a cell copied from a spreadsheet brings
// ("5\n"): they would stay in the box as an unseen character. Typing cannot insert a line
// break, so line breaks just before the cursor, where a paste leaves it, came from a paste.
// Refuses nothing.
class PastedLineBreak final : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace orvanne::window
