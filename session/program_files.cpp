#include "session/program_files.h"

#include "files/settings_path.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>

namespace kovrin {

namespace {

// Installed beside the program's tree by cmake --install and the package;
// a build or unpacked folder has none.
constexpr const char* InstalledDescription = "share/metainfo/" KOVRIN_APP_ID ".metainfo.xml";

// The separators are single bytes; a symbol outside ASCII cannot be one.
char FirstCharacter(const QString& symbol, char fallback) {
    if (symbol.isEmpty() || symbol.at(0).unicode() > 0x7F) {
        return fallback;
    }
    return static_cast<char>(symbol.at(0).unicode());
}

} // namespace

QString SettingsFileFor(const QString& programFile) {
    const QString perUser =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/kovrin.ini");
    return QString::fromStdString(
        ChooseSettingsFile(programFile.toStdString(), perUser.toStdString(), InstalledDescription).string());
}

QString ProgramSettingsFile() {
    return SettingsFileFor(QCoreApplication::applicationFilePath());
}

Separators RegionalSeparators() {
    const QLocale region = QLocale::system();
    return {FirstCharacter(region.decimalPoint(), '.'), FirstCharacter(region.groupSeparator(), ',')};
}

} // namespace kovrin
