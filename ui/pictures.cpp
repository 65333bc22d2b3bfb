#include "ui/pictures.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstdint>
#include <cstring>

namespace kovrin {

namespace {

// The rendering as the build tool wrote it (see render_pictures.cpp): raw
// pixels need no image reader, which would load every image plugin first.
// The resource is stored uncompressed, so its pixels are read where the
// program holds them, not copied first.
QPixmap Rendering(const QString& name, qreal ratio) {
    const QResource resource(QStringLiteral(":/kovrin/%1.argb").arg(name));
    quint32 size[2] = {};
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < static_cast<qint64>(sizeof size)) {
        return {};
    }
    const uchar* bytes = resource.data();
    std::memcpy(size, bytes, sizeof size);
    const auto width = static_cast<int>(size[0]);
    const auto height = static_cast<int>(size[1]);
    if (resource.size() != static_cast<qint64>(sizeof size) + qint64{4} * width * height) {
        return {};
    }
    const uchar* pixels = bytes + sizeof size;
    // QImage reads in place only pixels aligned to its 32-bit words.
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(quint32) == 0;
    QImage image = aligned ? QImage(pixels, width, height, QImage::Format_ARGB32_Premultiplied)
                           : QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!aligned) {
        std::memcpy(image.bits(), pixels, static_cast<std::size_t>(image.sizeInBytes()));
    }
    QPixmap picture = QPixmap::fromImage(image);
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
