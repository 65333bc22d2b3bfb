// A build tool: renders the program's SVG pictures into PNG files at the
// sizes the window shows them, so that the program reads plain images at
// start and needs no SVG support while it runs.
//   usage: render_pictures OUTPUT_FOLDER PICTURE.svg=NAME:WIDTHxHEIGHT ...
// Each argument writes OUTPUT_FOLDER/NAME.png at the given size. Exits
// non-zero when a picture cannot be read or written.

#include <QDir>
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
        if (!image.save(output.filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
