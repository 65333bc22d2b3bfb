#include "ui/pictures.h"

namespace kovrin {

QIcon Picture(const char* name) {
    return QIcon(QStringLiteral(":/kovrin/%1.png").arg(QLatin1String(name)));
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/kovrin/kovrin_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace kovrin
