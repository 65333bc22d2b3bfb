#pragma once
// The settings file: LoadSettings reads it once while the main window is first
// shown, SaveSettings writes it at every attempt to close; false from
// SaveSettings keeps the window open. Both are friends of TMainWindow.

namespace kovrin {

class TMainWindow;

void LoadSettings(TMainWindow& window);
bool SaveSettings(TMainWindow& window);

} // namespace kovrin
