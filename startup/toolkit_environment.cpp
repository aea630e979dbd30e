// SPDX-License-Identifier: MIT
#include "startup/toolkit_environment.h"

#include <QByteArray>
#include <QtGlobal>

namespace orvanne::startup {

void keepGtkOffTheAccessibilityBus() { qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1")); }

}  // namespace orvanne::startup
