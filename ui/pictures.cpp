#include "ui/pictures.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <cstring>

namespace kovrin {

namespace {

// The rendering as the build tool wrote it (see render_pictures.cpp): raw
// pixels need no image reader, which would load every image plugin first.
QPixmap Rendering(const QString& name, qreal ratio) {
    QFile file(QStringLiteral(":/kovrin/%1.argb").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    quint32 size[2] = {};
    if (bytes.size() < static_cast<qsizetype>(sizeof size)) {
        return {};
    }
    std::memcpy(size, bytes.constData(), sizeof size);
    const auto width = static_cast<int>(size[0]);
    const auto height = static_cast<int>(size[1]);
    if (bytes.size() != static_cast<qsizetype>(sizeof size) + qsizetype{4} * width * height) {
        return {};
    }
    const QImage image(reinterpret_cast<const uchar*>(bytes.constData() + sizeof size), width, height,
                       QImage::Format_ARGB32_Premultiplied);
    QPixmap picture = QPixmap::fromImage(image.copy());
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace

QIcon Picture(const char* name) {
    QIcon icon;
    icon.addPixmap(Rendering(QLatin1String(name), 1));
    icon.addPixmap(Rendering(QLatin1String(name) + QStringLiteral("@2x"), 2));
    return icon;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addPixmap(Rendering(QStringLiteral("kovrin_%1").arg(size), 1));
    }
    return icon;
}

} // namespace kovrin
