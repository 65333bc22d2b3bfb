#pragma once
// The settings the program keeps in its settings file, with the values of a
// first start. ReadSettings takes each key with the current value as its
// default and brings nothing into range: the window's controls do that when
// they take the values. Reading never throws.
//
// WriteSettings sets every key, in their fixed order, then `more` (another
// window's section), in one replacement of
// the file (TIniFile::WriteValues): the text is the one that writing the keys
// one by one would give, with the file's other sections, keys and lines kept,
// and a failure leaves the earlier file as it was. The file's folder is
// created first when missing (each new folder private to the user, 0700), as
// a per-user configuration folder may not exist yet. Any failure, the folder
// included, throws IniWriteError with the file's full path.

#include "core/defaults.h"
#include "files/ini_file.h"

#include <cstdint>
#include <span>
#include <string>

namespace kovrin {

struct Settings {
    // [Position], in pixels; the first start leaves Left and Top to the system.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = DesignWidth;
    int32_t Height = DesignHeight;
    int32_t InpHeight = DesignInputHeight;
    // [Font] of the grids.
    std::string FontName = DefaultFontFamily;
    int32_t FontSize = DefaultFontPoints;
    int32_t FontColor = DefaultFontColor;
    bool FontBold = false;
    bool FontItalic = false;
    // [Options]
    bool Toolbar = true;
    bool Hints = true;
    int32_t Language = 0;
    int32_t RowCount = DefaultOrder;
    int32_t NumDispl = 0;
    int32_t Precision = DefaultPrecision;
    int32_t Digits = DefaultDigits;
    // Stored as a one-character string; an empty stored value keeps the current one.
    char DecSep = '.';
    // [Position] again: whether the window was maximised. Left, Top, Width
    // and Height then keep the normal geometry to return to.
    bool Maximized = false;
    // [Options] again: results computed exactly for the numbers as typed
    // where affordable. Written after DecSep.
    bool Exact = true;

    bool operator==(const Settings&) const = default;
};

Settings ReadSettings(const TIniFile& file, const Settings& current);
void WriteSettings(TIniFile& file, const Settings& settings, std::span<const IniValue> more = {});

} // namespace kovrin
