// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace orvanne::window {

// The caption as shown: each single ampersand, which marks the access key, left out, and "&&"
// shown as one ampersand.
QString withoutAccessKey(const QString& caption);

}  // namespace orvanne::window
