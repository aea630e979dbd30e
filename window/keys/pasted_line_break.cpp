// SPDX-License-Identifier: MIT
#include "window/keys/pasted_line_break.h"

namespace orvanne::window {
namespace {

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

}  // namespace

QValidator::State PastedLineBreak::validate(QString& input, int& position) const {
    int start = position;
    while (start > 0 && isLineBreak(input.at(start - 1))) --start;
    input.remove(start, position - start);
    position = start;
    return Acceptable;
}

}  // namespace orvanne::window
