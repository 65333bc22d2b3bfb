// A build tool: renders the program's SVG pictures into raw images at the
// sizes the window shows them, so that the program takes its pictures as
// they are, with no image reader, image plugin or SVG support at start.
//   usage: render_pictures OUTPUT_FOLDER PICTURE.svg=NAME:WIDTHxHEIGHT ...
// Each argument writes OUTPUT_FOLDER/NAME.argb at the given size: the width
// and the height as 32-bit numbers, then the rows of premultiplied ARGB
// pixels, each pixel one 32-bit number, all in the byte order of the machine
// (the program is built with the tool and reads them there). Exits non-zero
// when a picture cannot be read or written.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Rendering needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: render_pictures OUTPUT_FOLDER PICTURE.svg=NAME:WIDTHxHEIGHT ...\n", stderr);
        return 2;
    }
    const QDir output(arguments.at(1));
    QDir().mkpath(output.path());
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const QString source = argument.section(QLatin1Char('='), 0, 0);
        const QString target = argument.section(QLatin1Char('='), 1);
        const QString name = target.section(QLatin1Char(':'), 0, 0);
        const QString size = target.section(QLatin1Char(':'), 1);
        const int width = size.section(QLatin1Char('x'), 0, 0).toInt();
        const int height = size.section(QLatin1Char('x'), 1).toInt();
        QSvgRenderer picture(source);
        if (!picture.isValid() || width <= 0 || height <= 0) {
            std::fprintf(stderr, "render_pictures: cannot render %s\n", qPrintable(argument));
            return 1;
        }
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            picture.render(&painter);
        }
        QFile file(output.filePath(name + QStringLiteral(".argb")));
        const quint32 header[] = {static_cast<quint32>(width), static_cast<quint32>(height)};
        const auto pixels = static_cast<qint64>(image.sizeInBytes());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(header), sizeof header) != sizeof header ||
            file.write(reinterpret_cast<const char*>(image.constBits()), pixels) != pixels) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
