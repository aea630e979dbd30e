// SPDX-License-Identifier: MIT
#include "window/accessible/factory.h"

#include <QAccessible>
#include <array>

#include "window/accessible/interfaces.h"

namespace orvanne::window {
namespace {

constexpr std::array kMakers{
    accessibleAnnouncingWindow, accessibleAnnouncement,  accessibleTextBox,    accessibleOption,
    accessibleValueLabel,       accessibleResultCaption, accessiblePushButton,
};

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object) {
    for (const auto maker : kMakers) {
        if (QAccessibleInterface* made = maker(className, object)) return made;
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    // Installing a factory that is installed already changes nothing.
    QAccessible::installFactory(accessibleInterface);
}

}  // namespace orvanne::window
