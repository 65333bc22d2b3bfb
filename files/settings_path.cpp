#include "files/settings_path.h"

#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kovrin {

std::filesystem::path SettingsFileBeside(const std::filesystem::path& programFile) {
    // std::filesystem::path::replace_extension treats a leading dot as part of
    // the stem; the profile-file convention counts it as the extension.
    std::string name = programFile.filename().string();
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    name += ".ini";
    return programFile.parent_path() / name;
}

namespace {

// Creating a file needs both write and search permission on the folder. The
// effective ids count, as they do for the write itself; a read-only mount
// fails here too.
bool MayCreateFilesIn(const std::filesystem::path& folder) {
    const std::filesystem::path checked = folder.empty() ? std::filesystem::path(".") : folder;
    return ::faccessat(AT_FDCWD, checked.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

std::filesystem::path ChooseSettingsFile(const std::filesystem::path& programFile,
                                         const std::filesystem::path& perUserFile,
                                         const std::filesystem::path& installedMarker) {
    std::filesystem::path beside = SettingsFileBeside(programFile);
    std::error_code error;
    const std::filesystem::path tree =
        std::filesystem::absolute(programFile, error).parent_path().parent_path();
    if (!installedMarker.empty() && std::filesystem::exists(tree / installedMarker, error))
        return perUserFile;
    if (std::filesystem::exists(beside, error) || MayCreateFilesIn(beside.parent_path()))
        return beside;
    return perUserFile;
}

} // namespace kovrin
