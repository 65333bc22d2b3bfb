#include "session/save_refusal.h"

#include <QDir>
#include <QFileInfo>

namespace kovrin {

namespace {

// Read-only as the user sees it: no write permission for the owner, or none
// for this user.
bool ReadOnly(const QFileInfo& file) {
    return file.exists() && (!file.isWritable() || !file.permissions().testFlag(QFileDevice::WriteOwner));
}

} // namespace

QString SaveRefusal(const QString& name) {
    const QFileInfo file(name);
    if (!file.absoluteDir().exists())
        return name + QStringLiteral("\nPath does not exist.\nCheck the path and try again.");
    if (ReadOnly(file))
        return name +
               QStringLiteral("\nThis file is set to read-only.\nTry again with a different file name.");
    return {};
}

} // namespace kovrin
