#pragma once
// The 18 settings the program keeps in its settings file, with the values of
// a first start. ReadSettings takes each key with the current value as its
// default and brings nothing into range: the window's controls do that when
// they take the values. WriteSettings writes the keys in their fixed order,
// each by itself; the first failing write throws IniWriteError and the keys
// behind it are not written. Reading never throws.

#include "files/ini_file.h"

#include <cstdint>
#include <string>

namespace kovrin {

struct Settings {
    // [Position], in pixels; the first start leaves Left and Top to the system.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 807;
    int32_t Height = 388;
    int32_t InpHeight = 144;
    // [Font] of the grids.
    std::string FontName = "Courier";
    int32_t FontSize = 10;
    int32_t FontColor = 8388608; // navy
    bool FontBold = false;
    bool FontItalic = false;
    // [Options]
    bool Toolbar = true;
    bool Hints = true;
    int32_t Language = 0;
    int32_t RowCount = 3;
    int32_t NumDispl = 0;
    int32_t Precision = 6;
    int32_t Digits = 4;
    // Stored as a one-character string; an empty stored value keeps the current one.
    char DecSep = '.';

    bool operator==(const Settings&) const = default;
};

Settings ReadSettings(const TIniFile& file, const Settings& current);
void WriteSettings(TIniFile& file, const Settings& settings);

} // namespace kovrin
