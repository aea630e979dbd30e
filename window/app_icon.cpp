#include "window/app_icon.h"

#include <QResource>

// The icons live in a resource of this static library; its registration must be called for by
// name, or the linker leaves it out of the program.
static void registerIconResource() { Q_INIT_RESOURCE(orvanne_icons); }

namespace orvanne::window {

QIcon appIcon() {
    registerIconResource();
    QIcon icon;
    icon.addFile(QStringLiteral(":/orvanne/icons/orvanne-32.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/orvanne/icons/orvanne-16.xpm"), QSize(16, 16));
    return icon;
}

}  // namespace orvanne::window
