// SPDX-License-Identifier: MIT
#include "window/utf8_text.h"

namespace orvanne::window {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvanne::window
