#pragma once
// The Steps window's own section of the settings file, [Steps]: the place
// of its frame, its inner size and its two view options.
//
// ReadStepsSettings takes each key with the current value as its default and
// brings nothing into range (the window does). StepsSettingsValues gives the
// keys in their fixed order for WriteSettings (files/settings.h), which
// writes them in the same replacement of the file as the other sections.
// A file that never had the section reads as the defaults. Never throws
// except std::bad_alloc.

#include "files/ini_file.h"

#include <cstdint>
#include <vector>

namespace kovrin {

struct StepsSettings {
    // In pixels; a Left or Top of NoPlace leaves the place to the window
    // manager.
    static constexpr int32_t NoPlace = INT32_MIN;
    int32_t Left = NoPlace;
    int32_t Top = NoPlace;
    int32_t Width = 760;
    int32_t Height = 520;
    bool Compact = false;
    bool Identity = false;

    bool operator==(const StepsSettings&) const = default;
};

StepsSettings ReadStepsSettings(const TIniFile& file, const StepsSettings& current);
std::vector<IniValue> StepsSettingsValues(const StepsSettings& settings);

} // namespace kovrin
