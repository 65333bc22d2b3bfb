#pragma once
// What the program takes from its surroundings at start: where its settings
// file lies and the number separators of the user's region.

#include "core/number_text.h"

#include <QString>

namespace kovrin {

// The settings file of the program file programFile: for a copy run from
// its build or unpacked folder, beside it, named after it, when it exists or
// the program's folder takes new files (the portable copy); for an installed
// copy, and otherwise, kovrin.ini in the user's configuration folder for the
// application (QStandardPaths' AppConfigLocation), which may not exist yet.
// Needs a QCoreApplication; looks only, creates nothing.
QString SettingsFileFor(const QString& programFile);

// SettingsFileFor the running program.
QString ProgramSettingsFile();

// The first character of the region's decimal symbol and digit-grouping
// symbol; "." and "," where the region has none or one beyond ASCII.
Separators RegionalSeparators();

} // namespace kovrin
