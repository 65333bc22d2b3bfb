#include "ui/program_files.h"

#include "ui/ini_path.h"

#include <QCoreApplication>
#include <QLocale>

namespace kovrin {

namespace {

// The separators are single bytes; a symbol outside ASCII cannot be one.
char FirstCharacter(const QString& symbol, char fallback) {
    if (symbol.isEmpty() || symbol.at(0).unicode() > 0x7F) {
        return fallback;
    }
    return static_cast<char>(symbol.at(0).unicode());
}

} // namespace

QString ProgramSettingsFile() {
    const std::filesystem::path program(QCoreApplication::applicationFilePath().toStdString());
    return QString::fromStdString(IniFileNameFor(program).string());
}

Separators RegionalSeparators() {
    const QLocale region = QLocale::system();
    return {FirstCharacter(region.decimalPoint(), '.'), FirstCharacter(region.groupSeparator(), ',')};
}

} // namespace kovrin
