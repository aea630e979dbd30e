// SPDX-License-Identifier: MIT
#include "startup/toolkit_environment.h"

#include <QByteArray>
#include <QtGlobal>

namespace orvanne::startup {

void keepGtkOffTheAccessibilityBus() { qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1")); }

void keepInputMethodKeysInOrder() { qputenv("IBUS_ENABLE_SYNC_MODE", QByteArrayLiteral("1")); }

}  // namespace orvanne::startup
