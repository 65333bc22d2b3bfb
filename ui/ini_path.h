#pragma once
// Where the settings file lies: beside the program file, named after it.
//
// IniFileNameFor replaces the extension of the program file's name with
// ".ini": everything from the last "." of the file name on, so a dot in a
// folder name never counts and a leading dot ("~/.kovrin") is an extension
// too. A file name without a "." gets ".ini" appended.

#include <filesystem>

namespace kovrin {

std::filesystem::path IniFileNameFor(const std::filesystem::path& exePath);

} // namespace kovrin
