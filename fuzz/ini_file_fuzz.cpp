// The settings-file text over arbitrary content, held against the contract of
// files/profile_text.h by a model of it written here line by line:
//   - every read gives what the model reads (for the fuzzed key, "RowCount"
//     and the empty name), and a value never has surrounding blanks;
//   - a write the contract refuses throws std::invalid_argument, any other
//     write gives exactly the bytes the model expects: the key's line
//     replaced, or the key added behind the last non-blank line of its
//     section, or the section added at the end;
//   - after a write the key reads back as the trimmed value, and every other
//     key of the file (up to a bound, for speed) reads as it did before.
//
// Input: three length-prefixed fields (section, key, value), then the file.

#include "files/ini_file.h"
#include "files/profile_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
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

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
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

struct ModelLine {
    std::string_view whole; // with its line end
    std::string_view content;
    bool hasEnd = false;
    bool header = false;
    bool key = false;
    std::string_view name;
    std::string_view value;
};

ModelLine ReadLine(std::string_view whole) {
    ModelLine line;
    line.whole = whole;
    line.content = whole;
    if (!whole.empty() && whole.back() == '\n') {
        line.hasEnd = true;
        line.content.remove_suffix(1);
        if (!line.content.empty() && line.content.back() == '\r')
            line.content.remove_suffix(1);
    }
    const std::size_t first = line.content.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return line;
    if (line.content[first] == '[') {
        line.header = true;
        const std::string_view rest = line.content.substr(first + 1);
        line.name = Trim(rest.substr(0, rest.rfind(']')));
    } else if (line.content[first] != ';') {
        const std::size_t equals = line.content.find('=');
        if (equals != std::string_view::npos) {
            line.key = true;
            line.name = Trim(line.content.substr(0, equals));
            line.value = Trim(line.content.substr(equals + 1));
        }
    }
    return line;
}

std::vector<ModelLine> ReadLines(std::string_view text) {
    std::vector<ModelLine> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(ReadLine(text.substr(0, length)));
        text.remove_prefix(length);
    }
    return lines;
}

// Where the model finds a section: its header and the index behind its lines.
struct Span {
    std::size_t header;
    std::size_t end;
};

std::optional<Span> ModelSection(const std::vector<ModelLine>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].header || !SameName(lines[i].name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !lines[end].header)
            ++end;
        return Span{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> ModelKey(const std::vector<ModelLine>& lines, Span span, std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (lines[i].key && SameName(lines[i].name, key))
            return i;
    return std::nullopt;
}

std::optional<std::string> ModelFind(std::string_view text, std::string_view section, std::string_view key) {
    const auto lines = ReadLines(text);
    const auto span = ModelSection(lines, section);
    if (!span)
        return std::nullopt;
    const auto at = ModelKey(lines, *span, key);
    if (!at)
        return std::nullopt;
    return std::string(lines[*at].value);
}

bool ModelRefuses(std::string_view section, std::string_view key, std::string_view value) {
    const auto breaks = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    const std::string_view k = Trim(key);
    return breaks(section) || breaks(key) || breaks(value) || k.empty() || k.find('=') != k.npos ||
           k.front() == '[' || k.front() == ';';
}

std::string ModelSet(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
    const auto lines = ReadLines(text);
    const auto span = ModelSection(lines, section);
    std::string out;
    if (!span) {
        out = text;
        if (!out.empty() && out.back() != '\n')
            out += "\r\n";
        out += "[" + std::string(Trim(section)) + "]\r\n";
        out += std::string(Trim(key)) + "=" + std::string(value) + "\r\n";
        return out;
    }
    if (const auto at = ModelKey(lines, *span, key)) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            out += i == *at ? std::string(lines[i].name) + "=" + std::string(value) + "\r\n"
                            : std::string(lines[i].whole);
        return out;
    }
    std::size_t behind = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i)
        if (!Trim(lines[i].content).empty())
            behind = i;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].whole;
        if (i == behind) {
            if (!lines[i].hasEnd)
                out += "\r\n";
            out += std::string(Trim(key)) + "=" + std::string(value) + "\r\n";
        }
    }
    return out;
}

// Bounds the reads compared before and after a write, each costing a pass
// over the whole text.
constexpr std::size_t MaxOtherKeys = 24;

void CheckOtherKeysKept(std::string_view before, std::string_view after, std::string_view section,
                        std::string_view key) {
    std::size_t checked = 0;
    std::optional<std::string_view> current;
    for (const ModelLine& line : ReadLines(before)) {
        if (line.header)
            current = line.name;
        if (!line.key || !current || (SameName(*current, section) && SameName(line.name, key)))
            continue;
        Check(FindProfileValue(after, *current, line.name) == FindProfileValue(before, *current, line.name));
        if (++checked == MaxOtherKeys)
            return;
    }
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
        Check(found == ModelFind(text, section, name));
        if (found) {
            Check(Trim(*found) == *found);
            (void)ParseIniInteger(*found);
        }
    }

    if (ModelRefuses(section, key, value)) {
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
    Check(after == ModelSet(text, section, key, value));
    Check(FindProfileValue(after, section, key) == std::string(Trim(value)));
    CheckOtherKeysKept(text, after, section, key);
    return 0;
}
