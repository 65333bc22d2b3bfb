/*
 * Defines the globals that the windows share, reads the regional separators into two of them and
 * shows the program's message boxes.
 */
#include "ui/kovrin0.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

namespace kovrin {

// FormCreate clears this and FormShow sets it.
bool MainShown = false;
QString IniFileName;
QString ApplicationTitle;
char DecimalSeparator = '.';
char ThousandSeparator = ',';
TMainWindow* MainWindow = nullptr;
TAboutBox* AboutBox = nullptr;

namespace {

// The separators are single bytes; a symbol outside ASCII cannot be one.
char FirstCharacter(const QString& symbol, char fallback) {
    // A no-break space (0xA0) as grouping symbol gives the fallback, for example.
    if (symbol.isEmpty() || symbol.at(0).unicode() > 0x7F) {
        return fallback;
    }
    return static_cast<char>(symbol.at(0).unicode());
}

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    // The active window becomes the parent, so the box is modal over it.
    QMessageBox box(icon, ApplicationTitle, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void ReadRegionalSeparators() {
    const QLocale region = QLocale::system();
    DecimalSeparator = FirstCharacter(region.decimalPoint(), '.');
    ThousandSeparator = FirstCharacter(region.groupSeparator(), ',');
}

void ShowMessage(const std::string& text) {
    ShowBox(QMessageBox::NoIcon, QString::fromStdString(text));
}

void ShowException(const std::exception& error) {
    QString text = QString::fromStdString(error.what());
    // The full stop is added only where missing: "Bad value" becomes "Bad value.", and "Bad
    // value." stays.
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    ShowBox(QMessageBox::Critical, text);
}

} // namespace kovrin
