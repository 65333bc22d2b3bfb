#pragma once
// The text of a settings (profile) file, read line by line. A line ends in
// LF, CR LF counting as one line end; a last line may have none. Blanks are
// spaces and tabs; nothing else is trimmed, so a lone CR stays in the text.
//
// A line whose first non-blank character is "[" is a section header. Its
// name is the text behind the "[" up to the last "]" of the line, or to the
// line's end when there is none, without its surrounding blanks; anything
// behind that "]" is ignored. Taking the last "]" lets every section name
// without a line break be written and read back.
// Any other line whose first non-blank character is not ";" and that holds a
// "=" is a key line: the name is the text before the first "=", the value the
// text behind it, each without its surrounding blanks. All remaining lines
// (comments starting with ";", blank lines, lines without "=") are carried
// along untouched and have no meaning.
//
// A key belongs to the section whose header precedes it; key lines before
// the first header belong to none. Names are compared without regard to
// ASCII letter case; the names given to the functions lose their surrounding
// blanks as the ones in the file do. Of duplicates, the first section of a name and the first
// key of a name in it are the ones read and written; later ones are kept as
// they are but never seen.
//
// Neither function throws except std::bad_alloc and, from SetProfileValue,
// std::invalid_argument for a name or value that could not be read back: a
// line break (CR or LF) anywhere, a key empty after trimming, or a key
// holding "=" or starting with "[" or ";" after trimming.

#include <optional>
#include <string>
#include <string_view>

namespace kovrin {

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The text with the key set to value. An existing key line is replaced where
// it stands by the name as the file spells it, "=" and value. A missing key
// is added as the trimmed key, "=" and value after the last non-blank line of
// its section (the header when there is none), so blank lines before the
// next header stay there. A missing section is added at the end as "[",
// the trimmed section, "]" and the key line. Every other line keeps its
// bytes; lines written here end in CR LF, also a replaced last line that had
// no line end, and a last line without a line end gets one when a line is
// added behind it.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

} // namespace kovrin
