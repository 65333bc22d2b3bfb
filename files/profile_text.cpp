/*
 * Finds or changes one key in the text of a settings file and carries the other lines over.
 * SplitLines cuts the text into classified lines, FindSection picks the first section of that name
 * and FindKey the first matching key inside it. Reading copies that key's value; writing builds a
 * new string with one line replaced or added. The lines are views into the text, which must
 * outlive them.
 */
#include "files/profile_text.h"

#include <stdexcept>
#include <vector>

namespace kovrin {

namespace {

constexpr std::string_view CrLf = "\r\n";

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only A to Z are folded, so names compare alike in every locale, and letters outside ASCII must
// match byte for byte.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

enum class LineKind { Section, Key, Other };

struct Line {
    std::string_view content; // without the line end
    std::string_view end;     // "\r\n", "\n" or empty for a last line without one
    LineKind kind = LineKind::Other;
    std::string_view name; // section or key name, trimmed
    std::string_view value;
};

// Blank lines, lines starting with ";" and lines without "=" stay Other: never matched, but still
// written back. The bracket is tested first, so "[a]=b" is a section named "a".
Line Classify(std::string_view content, std::string_view end) {
    Line line;
    line.content = content;
    line.end = end;
    const std::string_view trimmed = Trim(content);
    if (!trimmed.empty() && trimmed.front() == '[') {
        line.kind = LineKind::Section;
        const std::string_view inner = trimmed.substr(1);
        // The last "]" ends the name, so "[a]b]" names "a]b"; without one the rest of the line is
        // the name.
        const std::size_t close = inner.rfind(']');
        line.name = Trim(close == std::string_view::npos ? inner : inner.substr(0, close));
    } else if (!trimmed.empty() && trimmed.front() != ';') {
        // Split at the first "=", so "path = a=b" gives the value "a=b".
        const std::size_t equals = trimmed.find('=');
        if (equals != std::string_view::npos) {
            line.kind = LineKind::Key;
            line.name = Trim(trimmed.substr(0, equals));
            line.value = Trim(trimmed.substr(equals + 1));
        }
    }
    return line;
}

// Content and end of the lines, joined in order, give the input again; SetProfileValue relies on
// this.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view content = text.substr(0, newline);
        std::size_t endLength = newline == std::string_view::npos ? 0 : 1;
        // A "\r" belongs to the line end only before "\n"; as the last character of the text it
        // stays in the content.
        if (!content.empty() && content.back() == '\r' && endLength == 1) {
            content.remove_suffix(1);
            ++endLength;
        }
        lines.push_back(Classify(content, text.substr(content.size(), endLength)));
        text.remove_prefix(content.size() + endLength);
    }
    return lines;
}

// Where a section's lines are: its header and the index behind its last line.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

// Lines before the first header belong to no section, so their keys are never found.
std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !SameName(lines[i].name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Section)
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<Line>& lines, SectionSpan span, std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i)
        if (lines[i].kind == LineKind::Key && SameName(lines[i].name, key))
            return i;
    return std::nullopt;
}

// A line break would split the entry into several lines, and a key that holds "=" or starts with
// "[" or ";" would be classified differently when read back. The value may hold "=".
void CheckWritable(std::string_view section, std::string_view key, std::string_view value) {
    const auto hasLineBreak = [](std::string_view text) {
        return text.find_first_of("\r\n") != std::string_view::npos;
    };
    const std::string_view trimmedKey = Trim(key);
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        throw std::invalid_argument("a settings name or value holds a line break");
    if (trimmedKey.empty() || trimmedKey.find('=') != std::string_view::npos || trimmedKey.front() == '[' ||
        trimmedKey.front() == ';')
        throw std::invalid_argument("not a settings key name: " + std::string(key));
}

void AppendLine(std::string& text, std::string_view first, std::string_view second = {},
                std::string_view third = {}) {
    text.append(first);
    text.append(second);
    text.append(third);
    text.append(CrLf);
}

} // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    const std::vector<Line> lines = SplitLines(text);
    const auto span = FindSection(lines, section);
    if (!span)
        return std::nullopt;
    const auto at = FindKey(lines, *span, key);
    if (!at)
        return std::nullopt;
    return std::string(lines[*at].value);
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
    CheckWritable(section, key, value);
    const std::vector<Line> lines = SplitLines(text);
    const auto span = FindSection(lines, section);

    // At most one of these is set. Both stay empty when the section is missing, and the section is
    // then added at the end.
    std::optional<std::size_t> replaced;
    std::optional<std::size_t> insertBehind;
    if (span) {
        replaced = FindKey(lines, *span, key);
        if (!replaced) {
            // A new key goes behind the last line that is not blank, so blank lines before the
            // next header stay in front of it. In an empty section it follows the header.
            std::size_t last = span->header;
            for (std::size_t i = span->header + 1; i < span->end; ++i)
                if (!Trim(lines[i].content).empty())
                    last = i;
            insertBehind = last;
        }
    }

    std::string result;
    result.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (replaced && *replaced == i) {
            // The name keeps the file's spelling, but indentation and blanks around "=" go: " Name
            // = 1" set to 2 becomes "Name=2".
            AppendLine(result, line.name, "=", value);
            continue;
        }
        result.append(line.content);
        // A last line without a line end needs one before anything follows, or "a=1" and "b=2"
        // would join as "a=1b=2".
        const bool lineFollows = (insertBehind && *insertBehind == i) || (!span && i + 1 == lines.size());
        result.append(line.end.empty() && lineFollows ? CrLf : line.end);
        if (insertBehind && *insertBehind == i)
            AppendLine(result, Trim(key), "=", value);
    }
    // For an empty text the loop adds nothing, and these two lines are the whole result.
    if (!span) {
        AppendLine(result, "[", Trim(section), "]");
        AppendLine(result, Trim(key), "=", value);
    }
    return result;
}

} // namespace kovrin
