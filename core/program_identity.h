#pragma once
// The program's name and version, read by the about box, the mail link's
// subject and the command line alike. The version is the build's project
// version. Nothing here throws.

#include <string>
#include <string_view>

namespace kovrin {

// The name as the about box shows it.
inline constexpr std::string_view ProgramName = "KOVRIN";
// The name of the program file: the command line, the terminal's messages
// and the per-user settings folder use it.
inline constexpr const char* ProgramCommand = "kovrin";

// The version number alone ("1.0").
std::string_view ProgramVersion();
// The version as the about box and the mail link show it: "v" and the number.
std::string ShownVersion();

} // namespace kovrin
