// SPDX-License-Identifier: MIT
#include "window/widgets/access_key_text.h"

namespace orvanne::window {

QString withoutAccessKey(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            ++i;
            if (i == caption.size()) break;
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace orvanne::window
