#include "ui/ini_path.h"

#include <string>

namespace kovrin {

std::filesystem::path IniFileNameFor(const std::filesystem::path& exePath) {
    // std::filesystem::path::replace_extension treats a leading dot as part of
    // the stem; the profile-file convention counts it as the extension.
    std::string name = exePath.filename().string();
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    name += ".ini";
    return exePath.parent_path() / name;
}

} // namespace kovrin
