/*
 * Turns the fixed keys of one settings section into a list of paths and back; the order of the key
 * table is the order of the list in both directions.
 */
#include "files/recent_files_section.h"

namespace kovrin {

namespace {

constexpr std::string_view Section = "Recent";
constexpr std::string_view Keys[RecentFileCount] = {"File1", "File2", "File3", "File4", "File5", "File6"};

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::vector<std::string> ReadRecentFiles(const TIniFile& file) {
    std::vector<std::string> paths;
    for (const std::string_view key : Keys) {
        std::string path = file.ReadString(Section, key, "");
        // Empty places close up: File1 and File3 set with File2 empty give a list of two, whose
        // second path RecentFilesValues would then put under File2.
        if (!path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<IniValue> RecentFilesValues(std::span<const std::string> paths) {
    std::vector<IniValue> values;
    for (std::size_t i = 0; i < RecentFileCount; ++i)
        values.push_back({Section, Keys[i], i < paths.size() ? paths[i] : std::string()});
    return values;
}

bool FitsRecentFiles(std::string_view path) {
    return !path.empty() && path.size() <= MaxSettingsStringLength &&
           path.find_first_of("\r\n") == std::string_view::npos && !Blank(path.front()) &&
           !Blank(path.back());
}

} // namespace kovrin
