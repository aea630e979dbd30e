#pragma once

#include <QString>

#include "billing/billing_view.h"

class QWidget;

namespace orvanne::window {

// Shows the toolkit's message box, modal and owned by `owner`, with the title, the prompt, the
// icon and one OK button, and returns once the user has closed it. The prompt is plain text; its
// lines may be joined by CR LF, LF or CR, each shown as one line break.
void showMessageBox(QWidget& owner, const QString& prompt, const QString& title,
                    billing::MessageIcon icon);

}  // namespace orvanne::window
