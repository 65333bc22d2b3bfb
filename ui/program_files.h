#pragma once
// What the program takes from its surroundings at start: where its settings
// file lies and the number separators of the user's region.

#include "core/number_text.h"

#include <QString>

namespace kovrin {

// Beside the program file and named after it (IniFileNameFor). Needs a
// QCoreApplication.
QString ProgramSettingsFile();

// The first character of the region's decimal symbol and digit-grouping
// symbol; "." and "," where the region has none or one beyond ASCII.
Separators RegionalSeparators();

} // namespace kovrin
