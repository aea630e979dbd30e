// SPDX-License-Identifier: MIT
#include "window/toolkit_environment.h"

#include <QByteArray>
#include <QtGlobal>

namespace orvanne::window {

void keepGtkOffTheAccessibilityBus() { qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1")); }

}  // namespace orvanne::window
