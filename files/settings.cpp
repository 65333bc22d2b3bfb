#include "files/settings.h"

#include <string_view>
#include <variant>

namespace kovrin {

namespace {

struct SettingKey {
    std::string_view section;
    std::string_view key;
    std::variant<int32_t Settings::*, bool Settings::*, std::string Settings::*, char Settings::*> member;
};

// The order in which the keys are written; reading follows it too.
const SettingKey Keys[] = {
    {"Position", "Left", &Settings::Left},           {"Position", "Top", &Settings::Top},
    {"Position", "Width", &Settings::Width},         {"Position", "Height", &Settings::Height},
    {"Position", "InpHeight", &Settings::InpHeight}, {"Font", "Name", &Settings::FontName},
    {"Font", "Size", &Settings::FontSize},           {"Font", "Color", &Settings::FontColor},
    {"Font", "Bold", &Settings::FontBold},           {"Font", "Italic", &Settings::FontItalic},
    {"Options", "Toolbar", &Settings::Toolbar},      {"Options", "Hints", &Settings::Hints},
    {"Options", "Language", &Settings::Language},    {"Options", "RowCount", &Settings::RowCount},
    {"Options", "NumDispl", &Settings::NumDispl},    {"Options", "Precision", &Settings::Precision},
    {"Options", "Digits", &Settings::Digits},        {"Options", "DecSep", &Settings::DecSep},
};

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
        if (!value.empty())
            settings.*member = value.front();
    }
};

struct Writer {
    TIniFile& file;
    const SettingKey& entry;
    const Settings& settings;

    void operator()(int32_t Settings::*member) const {
        file.WriteInteger(entry.section, entry.key, settings.*member);
    }
    void operator()(bool Settings::*member) const {
        file.WriteBool(entry.section, entry.key, settings.*member);
    }
    void operator()(std::string Settings::*member) const {
        file.WriteString(entry.section, entry.key, settings.*member);
    }
    void operator()(char Settings::*member) const {
        file.WriteString(entry.section, entry.key, std::string(1, settings.*member));
    }
};

} // namespace

Settings ReadSettings(const TIniFile& file, const Settings& current) {
    Settings settings = current;
    for (const SettingKey& entry : Keys)
        std::visit(Reader{file, entry, settings}, entry.member);
    return settings;
}

void WriteSettings(TIniFile& file, const Settings& settings) {
    for (const SettingKey& entry : Keys)
        std::visit(Writer{file, entry, settings}, entry.member);
}

} // namespace kovrin
