/*
 * Reads and lists the values of one settings section; both functions spell out the key names,
 * which must stay the same in each or a written value would not be found again.
 */
#include "files/steps_settings.h"

#include <string>

namespace kovrin {

namespace {
constexpr std::string_view Section = "Steps";
} // namespace

StepsSettings ReadStepsSettings(const TIniFile& file, const StepsSettings& current) {
    StepsSettings settings = current;
    settings.Left = file.ReadInteger(Section, "Left", current.Left);
    settings.Top = file.ReadInteger(Section, "Top", current.Top);
    settings.Width = file.ReadInteger(Section, "Width", current.Width);
    settings.Height = file.ReadInteger(Section, "Height", current.Height);
    settings.Compact = file.ReadBool(Section, "Compact", current.Compact);
    settings.Identity = file.ReadBool(Section, "Identity", current.Identity);
    return settings;
}

std::vector<IniValue> StepsSettingsValues(const StepsSettings& settings) {
    // Numbers are written in decimal and flags as "1" or "0": a default StepsSettings gives
    // "-2147483648" for Left and "0" for Compact.
    return {
        {Section, "Left", std::to_string(settings.Left)},
        {Section, "Top", std::to_string(settings.Top)},
        {Section, "Width", std::to_string(settings.Width)},
        {Section, "Height", std::to_string(settings.Height)},
        {Section, "Compact", settings.Compact ? "1" : "0"},
        {Section, "Identity", settings.Identity ? "1" : "0"},
    };
}

} // namespace kovrin
