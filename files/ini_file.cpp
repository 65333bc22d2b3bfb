/*
 * Reads and writes settings by scanning or rebuilding the whole text of the file on each call. The
 * typed reads go through Find; the typed writes end in WriteValues, which reads the current text,
 * applies the changes in memory and hands the result to ReplaceFile. Nothing is cached, so a read
 * sees the file as it is at that moment.
 */
#include "files/ini_file.h"

#include "files/file_descriptor.h"
#include "files/file_error.h"
#include "files/integer_text.h"
#include "files/profile_text.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace kovrin {

namespace {

// Resolved once at construction, so a later change of the working directory does not move the
// file.
std::filesystem::path FullPath(std::filesystem::path fileName) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(fileName, error);
    return error ? fileName : full;
}

// The whole file, or nothing with error telling why.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, int& error) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        error = errno;
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    // A read may return fewer bytes than asked for, so only a count of 0 ends the loop; a read
    // interrupted by a signal is tried again.
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno;
            return std::nullopt;
        }
    }
    return text;
}

} // namespace

std::optional<int32_t> ParseIniInteger(std::string_view value) {
    // "0x1F" is passed on as "$1F" and reads 31. "0x" alone goes to the decimal form, which
    // refuses the "x".
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        return ParseInteger("$" + std::string(value.substr(2)));
    return ParseInteger(value);
}

TIniFile::TIniFile(std::filesystem::path fileName) : TIniFile(std::move(fileName), SystemWrite) {}

TIniFile::TIniFile(std::filesystem::path fileName, WriteCall write)
    : fileName_(FullPath(std::move(fileName))), write_(std::move(write)) {}

std::optional<std::string> TIniFile::Find(std::string_view section, std::string_view key) const {
    int error = 0;
    const auto text = ReadWholeFile(fileName_, error);
    if (!text)
        return std::nullopt;
    auto value = FindProfileValue(*text, section, key);
    if (value && value->size() > MaxSettingsStringLength)
        value->resize(MaxSettingsStringLength);
    return value;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    auto value = Find(section, key);
    return value ? std::move(*value) : std::string(def);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t def) const {
    const auto value = Find(section, key);
    if (!value)
        return def;
    return ParseIniInteger(*value).value_or(def);
}

// Text that is no integer, such as "true", gives the default just as a missing key does.
bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const IniValue one{section, key, std::string(value)};
    WriteValues(std::span(&one, 1));
}

void TIniFile::WriteValues(std::span<const IniValue> values) {
    int error = 0;
    const auto text = ReadWholeFile(fileName_, error);
    // Only a file that does not exist counts as empty. After any other read error the replacement
    // would drop the settings that could not be read.
    if (!text && error != ENOENT)
        throw IniWriteError(fileName_);
    std::string updated = text.value_or(std::string());
    // Each pass works on the text the one before made, so for a key given twice the last value
    // stands.
    for (const IniValue& entry : values)
        updated = SetProfileValue(updated, entry.section, entry.key, entry.value);
    try {
        ReplaceFile(fileName_, updated, write_);
    } catch (const FileError&) {
        throw IniWriteError(fileName_);
    }
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

} // namespace kovrin
