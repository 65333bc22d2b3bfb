// The settings-file text over arbitrary content. Reading never throws; a key
// written is read back as its value without the surrounding blanks; every
// other line stays as it was, except that a last line without a line end gets
// one when something is added behind it.
//
// Input: three length-prefixed fields (section, key, value), then the file.

#include "files/ini_file.h"
#include "files/profile_text.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kovrin;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::string_view TakeField(std::string_view& input) {
    if (input.empty())
        return {};
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(input.front()) % 24, input.size() - 1);
    const std::string_view field = input.substr(1, length);
    input.remove_prefix(1 + length);
    return field;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The lines with their line ends.
std::vector<std::string_view> RawLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

bool Writable(std::string_view section, std::string_view key, std::string_view value) {
    const auto breaks = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    const std::string_view k = Trim(key);
    return !breaks(section) && !breaks(key) && !breaks(value) && !k.empty() && k.find('=') == k.npos &&
           k.front() != '[' && k.front() != ';';
}

// A line this write may have produced: the section header or the key line.
bool WrittenLine(std::string_view line, std::string_view section, std::string_view key,
                 std::string_view value) {
    if (line.size() < 2 || line.substr(line.size() - 2) != "\r\n")
        return false;
    line.remove_suffix(2);
    if (line == "[" + std::string(Trim(section)) + "]")
        return true;
    const std::size_t equals = line.find('=');
    return equals != line.npos && SameName(line.substr(0, equals), key) && line.substr(equals + 1) == value;
}

void CheckOtherLinesKept(std::string_view before, std::string_view after, std::string_view section,
                         std::string_view key, std::string_view value) {
    const auto b = RawLines(before);
    const auto a = RawLines(after);
    std::size_t prefix = 0;
    while (prefix < b.size() && prefix < a.size() && b[prefix] == a[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < b.size() - prefix && suffix < a.size() - prefix &&
           b[b.size() - 1 - suffix] == a[a.size() - 1 - suffix])
        ++suffix;
    std::vector<std::string_view> removed(b.begin() + static_cast<std::ptrdiff_t>(prefix),
                                          b.end() - static_cast<std::ptrdiff_t>(suffix));
    std::vector<std::string_view> added(a.begin() + static_cast<std::ptrdiff_t>(prefix),
                                        a.end() - static_cast<std::ptrdiff_t>(suffix));
    Check(removed.size() <= 1);
    if (removed.size() == 1) {
        const std::string_view old = removed.front();
        if (old.back() != '\n' && !added.empty() && added.front() == std::string(old) + "\r\n") {
            added.erase(added.begin());
        } else {
            // The key's own line, replaced.
            const std::size_t equals = old.find('=');
            Check(equals != old.npos && SameName(old.substr(0, equals), key));
            Check(added.size() == 1);
        }
    }
    // An empty difference: the key already held exactly this line.
    Check(added.size() <= 2 && (!added.empty() || removed.empty()));
    for (std::string_view line : added)
        Check(WrittenLine(line, section, key, value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view section = TakeField(input);
    const std::string_view key = TakeField(input);
    const std::string_view value = TakeField(input);
    const std::string_view text = input;

    for (std::string_view name : {key, std::string_view("RowCount"), std::string_view("")}) {
        const auto found = FindProfileValue(text, section, name);
        if (found) {
            Check(Trim(*found) == *found);
            (void)ParseIniInteger(*found);
        }
    }

    if (!Writable(section, key, value)) {
        bool refused = false;
        try {
            (void)SetProfileValue(text, section, key, value);
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        Check(refused);
        return 0;
    }
    const std::string after = SetProfileValue(text, section, key, value);
    const auto readBack = FindProfileValue(after, section, key);
    Check(readBack.has_value() && *readBack == Trim(value));
    CheckOtherLinesKept(text, after, section, key, value);
    return 0;
}
