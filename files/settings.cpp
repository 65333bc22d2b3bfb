/*
 * Moves the settings between a Settings object and the settings file through one table that ties
 * each section and key to a member. Reading and writing both walk that table and let std::visit
 * choose the conversion by the member's type, so an entry added there takes part in both. Writing
 * makes the folder first, then hands all values to the file in a single call.
 */
#include "files/settings.h"

#include "files/file_error.h"

#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <variant>
#include <vector>

namespace kovrin {

namespace {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    // A pointer to member names the field without an object; its type alone selects the overload
    // in Reader and ValueText. A further type needs an overload in both, or std::visit does not
    // compile.
    std::variant<int32_t Settings::*, bool Settings::*, std::string Settings::*, char Settings::*> member;
};

// The order in which the keys are written; reading follows it too.
const SettingKey Keys[] = {
    {"Position", "Left", &Settings::Left},
    {"Position", "Top", &Settings::Top},
    {"Position", "Width", &Settings::Width},
    {"Position", "Height", &Settings::Height},
    {"Position", "InpHeight", &Settings::InpHeight},
    {"Font", "Name", &Settings::FontName},
    {"Font", "Size", &Settings::FontSize},
    {"Font", "Color", &Settings::FontColor},
    {"Font", "Bold", &Settings::FontBold},
    {"Font", "Italic", &Settings::FontItalic},
    {"Options", "Toolbar", &Settings::Toolbar},
    {"Options", "Hints", &Settings::Hints},
    {"Options", "Language", &Settings::Language},
    {"Options", "RowCount", &Settings::RowCount},
    {"Options", "NumDispl", &Settings::NumDispl},
    {"Options", "Precision", &Settings::Precision},
    {"Options", "Digits", &Settings::Digits},
    {"Options", "DecSep", &Settings::DecSep},
    {"Options", "Exact", &Settings::Exact},
    // Last, so that it is read once the normal geometry it applies to is.
    {"Position", "Maximized", &Settings::Maximized},
};

// Made anew for each table entry. The member's present value goes along as the default, so
// settings must already hold the current values when the visit starts.
struct Reader {
    const TIniFile& file;
    const SettingKey& entry;
    Settings& settings;

    void operator()(int32_t Settings::*member) const {
        settings.*member = file.ReadInteger(entry.section, entry.key, settings.*member);
    }
    void operator()(bool Settings::*member) const {
        settings.*member = file.ReadBool(entry.section, entry.key, settings.*member);
    }
    void operator()(std::string Settings::*member) const {
        settings.*member = file.ReadString(entry.section, entry.key, settings.*member);
    }
    void operator()(char Settings::*member) const {
        const std::string value = file.ReadString(entry.section, entry.key, std::string(1, settings.*member));
        // Only the first byte counts: a stored ",;" gives ','. An empty string has no front() to
        // take, hence the test.
        if (!value.empty())
            settings.*member = value.front();
    }
};

// The text a value is written as.
struct ValueText {
    const Settings& settings;

    std::string operator()(int32_t Settings::*member) const { return std::to_string(settings.*member); }
    std::string operator()(bool Settings::*member) const { return settings.*member ? "1" : "0"; }
    std::string operator()(std::string Settings::*member) const { return settings.*member; }
    std::string operator()(char Settings::*member) const { return std::string(1, settings.*member); }
};

// mkdir with 0700 rather than std::filesystem::create_directories, whose
// folders would be readable by everybody.
void CreateFolders(const std::filesystem::path& folder) {
    // Ends the recursion: a relative "a/b" goes up to "a" and then to the empty path, while an
    // absolute one stops at the first folder that exists.
    if (folder.empty() || std::filesystem::is_directory(folder))
        return;
    CreateFolders(folder.parent_path());
    // Parents exist by now, as mkdir makes one level only. EEXIST is accepted because another
    // process may have made the folder since the check above.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::system_error(errno, std::generic_category());
}

} // namespace

Settings ReadSettings(const TIniFile& file, const Settings& current) {
    Settings settings = current;
    for (const SettingKey& entry : Keys)
        std::visit(Reader{file, entry, settings}, entry.member);
    return settings;
}

void WriteSettings(TIniFile& file, const Settings& settings, std::span<const IniValue> more) {
    std::vector<IniValue> values;
    values.reserve(std::size(Keys) + more.size());
    for (const SettingKey& entry : Keys)
        values.push_back({entry.section, entry.key, std::visit(ValueText{settings}, entry.member)});
    values.insert(values.end(), more.begin(), more.end());
    // The std::filesystem::filesystem_error that is_directory can throw derives from
    // std::system_error, so one handler covers it and a failed mkdir.
    try {
        CreateFolders(file.FileName().parent_path());
    } catch (const std::system_error&) {
        throw IniWriteError(file.FileName());
    }
    file.WriteValues(values);
}

} // namespace kovrin
