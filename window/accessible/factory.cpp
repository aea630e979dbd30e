// SPDX-License-Identifier: MIT
#include "window/accessible/factory.h"

#include <QAccessible>
#include <array>

#include "window/accessible/accessible_option.h"
#include "window/accessible/accessible_result_caption.h"
#include "window/accessible/accessible_text_box.h"
#include "window/accessible/accessible_value_label.h"
#include "window/accessible/accessible_window.h"
#include "window/accessible/announcement.h"

namespace orvanne::window {
namespace {

// Each kind's maker answers only for its own objects. Qt asks the factory once for each class
// of an object, from its own class up to QObject, so a maker that checks the class name makes
// nothing for a subclass it does not know.
constexpr std::array kMakers{
    accessibleAnnouncingWindow, accessibleAnnouncement, accessibleTextBox,
    accessibleOption,           accessibleValueLabel,   accessibleResultCaption,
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
