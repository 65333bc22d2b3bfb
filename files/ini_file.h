#pragma once
// The settings file: a profile file read and written one key at a time. The
// object holds only the file's name; every call is one access of its own, so
// nothing stays open between calls.
//
// Reads never throw for a missing or unreadable file, section, key or value:
// they give the default. An integer value is decimal with an optional sign,
// "$" hexadecimal, or "0x"/"0X" hexadecimal when longer than two characters
// (ParseInteger); a boolean is an integer other than 0. Strings are cut after
// MaxSettingsStringLength characters.
//
// A write reads the file, changes the one key (SetProfileValue) and replaces
// the file through ReplaceFile, so a failed write leaves the file as it was.
// WriteValues changes several keys, one after the other in the given order,
// and replaces the file once: the text is the one the single writes in that
// order would give, but the file is never seen half written and is flushed
// to the disk once. The file is created when missing (its folder is not); a
// read-only one is refused. Any failure throws IniWriteError, "Unable to
// write to " and the full path; a name or value that SetProfileValue refuses
// throws std::invalid_argument before anything is written.

#include "files/replace_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kovrin {

// The longest string value kept: a longer one is cut when read, and a recent
// file's name longer than this is no entry.
inline constexpr std::size_t MaxSettingsStringLength = 1023;

// An integer value of the settings file (already trimmed): "0x" or "0X"
// hexadecimal when longer than two characters, else ParseInteger.
std::optional<int32_t> ParseIniInteger(std::string_view value);

// One key's new value, for TIniFile::WriteValues.
struct IniValue {
    std::string_view section;
    std::string_view key;
    std::string value;
};

class TIniFile {
public:
    explicit TIniFile(std::filesystem::path fileName);
    // With the call that writes the new file's bytes, for tests of failing writes.
    TIniFile(std::filesystem::path fileName, WriteCall write);

    // The full path, as the error text gives it.
    const std::filesystem::path& FileName() const { return fileName_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t def) const;
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteValues(std::span<const IniValue> values);

private:
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    std::filesystem::path fileName_;
    WriteCall write_;
};

} // namespace kovrin
