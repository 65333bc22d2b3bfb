#pragma once
// The text of a settings (profile) file: "[section]" header lines and
// "key=value" lines, other lines (comments starting with ";", blank lines,
// anything else) carried along untouched. Lines end in CR LF or in LF alone.
//
// Names are compared without regard to ASCII letter case and without their
// surrounding blanks (spaces and tabs). A key belongs to the section whose
// header precedes it; the first section of a name and the first key of a
// name in it are the ones read and written. A key's value is the text behind
// the first "=" without its surrounding blanks.
//
// Neither function throws except std::bad_alloc and, from SetProfileValue,
// std::invalid_argument for a name or value that could not be read back: a
// line break anywhere, an empty key, or a key holding "=" or starting with
// "[" or ";".

#include <optional>
#include <string>
#include <string_view>

namespace kovrin {

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The text with the key set to value: an existing key line replaced where it
// stands, a missing key added after the last non-blank line of its section, a
// missing section added at the end. Every other line keeps its bytes; lines
// written here end in CR LF, and a last line without a line end gets one
// when a line is added behind it.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

} // namespace kovrin
