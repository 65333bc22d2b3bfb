/*
 * Moves the main window's settings between memory and one ini file. Reading starts from
 * first-start defaults, takes the position by a separate path that can tell a missing one, and
 * then copies the placement back so that Values and Place agree. Writing collects the optional
 * sections first and hands everything to one WriteSettings call, turning exceptions into a message
 * for the user.
 */
#include "session/settings_store.h"

#include "files/file_error.h"
#include "files/ini_file.h"
#include "session/counted_texts.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

namespace kovrin {

namespace {

std::filesystem::path NativePath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

std::optional<int32_t> ReadCoordinate(const TIniFile& file, std::string_view key) {
    return ParseIniInteger(file.ReadString("Position", key, ""));
}

// The position only when the file holds a readable Left or Top: the window
// manager places a window better than any default could.
std::optional<QPoint> StoredPosition(const TIniFile& file, QPoint current) {
    const std::optional<int32_t> left = ReadCoordinate(file, "Left");
    const std::optional<int32_t> top = ReadCoordinate(file, "Top");
    // One readable coordinate is enough: with Left 40 stored, no Top and the window at (10, 20),
    // the result is (40, 20).
    if (!left && !top)
        return std::nullopt;
    return QPoint(left.value_or(current.x()), top.value_or(current.y()));
}

} // namespace

StoredSettings ReadSettingsFile(const QString& fileName, const Settings& current, const StepsSettings& steps,
                                QPoint currentPosition) {
    const TIniFile file(NativePath(fileName));
    StoredSettings stored;
    // The default place replaces the size, maximised state and input height of current, so missing
    // keys give the first start's values and not those in use. It has no position, so Left and Top
    // stay.
    stored.Values = ReadSettings(file, WithPlace(current, WindowPlace{}));
    stored.Place.Position = StoredPosition(file, currentPosition);
    stored.Place.Size = QSize(stored.Values.Width, stored.Values.Height);
    stored.Place.Maximized = stored.Values.Maximized;
    stored.Place.InputHeight = std::max(0, stored.Values.InpHeight);
    // Brings the corrections back into Values: a stored input height of -5 is 0 in both.
    stored.Values = WithPlace(stored.Values, stored.Place);
    stored.StepsStored = !file.ReadString("Steps", "Width", "").empty();
    stored.Steps = ReadStepsSettings(file, steps);
    stored.Recent.Read(file);
    return stored;
}

Settings WithPlace(Settings values, const WindowPlace& place) {
    if (place.Position) {
        values.Left = place.Position->x();
        values.Top = place.Position->y();
    }
    values.Width = place.Size.width();
    values.Height = place.Size.height();
    values.Maximized = place.Maximized;
    values.InpHeight = place.InputHeight;
    return values;
}

QString WriteSettingsFile(const QString& fileName, const Settings& values, const StepsSettings* steps,
                          const RecentFiles& recent, Language language) {
    try {
        TIniFile file(NativePath(fileName));
        std::vector<IniValue> more;
        if (steps)
            more = StepsSettingsValues(*steps);
        // What another copy of the program wrote since this one started stays.
        RecentFiles merged = recent;
        // The merge must come before AppendValues, or the entries found in the file would be lost
        // when it is replaced.
        merged.MergeStored(file);
        merged.AppendValues(more);
        WriteSettings(file, values, more);
    } catch (const IniWriteError& error) {
        // Handlers are tried in order, so this one stands before the general one to name the path
        // the error carries.
        return CatalogueText(language, TextId::SettingsWriteFailed)
            .arg(QString::fromStdString(error.Path().string()));
    } catch (const std::exception&) {
        // A key or value the file cannot hold: nothing was written either.
        return CatalogueText(language, TextId::SettingsWriteFailed)
            .arg(QFileInfo(fileName).absoluteFilePath());
    }
    return {};
}

} // namespace kovrin
