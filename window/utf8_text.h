// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace orvanne::window {

// The core and billing libraries hold their texts as UTF-8 in std::string_view, which Qt reads
// only through a pointer and a size.
QString fromUtf8(std::string_view text);

}  // namespace orvanne::window
