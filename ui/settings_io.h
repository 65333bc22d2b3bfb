#pragma once
// The settings file: LoadSettings reads it once while the main window is first
// shown, SaveSettings writes it at every attempt to close; false from
// SaveSettings keeps the window open. Both are friends of TMainWindow.
//
// Both use IniFileName, which the window takes from SettingsFileName just
// before LoadSettings. LoadSettings takes the 18 keys in their fixed order and
// hands each value to the control that owns it, so the controls bring it into their ranges and fire their own
// change handlers (a stored row count becomes N on the way). It reports nothing: what cannot be read keeps
// its current value. SaveSettings writes all 18 keys from the window; when
// the system refuses a write, the user decides in an error box whether the
// window closes all the same.

#include "files/settings.h"

#include <QString>

namespace kovrin {

class TMainWindow;

// Where the settings file lies: beside the program file and named after it
// (IniFileNameFor), unless SettingsFileOverride names another file.
QString SettingsFileName();

// Empty for the program's own settings file. Tests name theirs here before
// the window is first shown.
extern QString SettingsFileOverride;

void LoadSettings(TMainWindow& window);
bool SaveSettings(TMainWindow& window);

// The values SaveSettings writes, and LoadSettings's defaults.
Settings CurrentSettings(const TMainWindow& window);

} // namespace kovrin
