/*
 * Pins how one key is looked up and changed in INI text that is held in strings, without touching
 * a file. The find table states what FindProfileValue returns for a text, a section and a key. The
 * set table gives the complete text before and after SetProfileValue, then looks the key up again,
 * so that reading and writing must agree on which section and which key line count. A last test
 * lists arguments that are refused with std::invalid_argument.
 */
#include "files/profile_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kovrin {
namespace {

struct FindCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    // An empty optional means that the key was not found; an empty string means that it was found
    // with nothing behind its "=".
    std::optional<std::string> expected;
};

void PrintTo(const FindCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileFindTest : public testing::TestWithParam<FindCase> {};

TEST_P(ProfileFindTest, FindsTheValue) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindProfileValue(c.text, c.section, c.key), c.expected);
}

const std::optional<std::string> Missing = std::nullopt;

// A search stays inside the first section of that name: for "[A] x=1 [A] k=2" the key k is
// missing, although a later [A] holds it. In "k=a=b" the first "=" ends the key, which leaves
// "a=b" as the value. In "k=1" followed by CR CR LF, the last two bytes are the line end and the
// first CR belongs to the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileFindTest,
    testing::Values(FindCase{"Plain", "[Options]\r\nRowCount=5\r\n", "Options", "RowCount", "5"},
                    FindCase{"NamesIgnoreCase", "[options]\r\nrowcount=5\r\n", "OPTIONS", "RowCount", "5"},
                    FindCase{"ValueTrimmed", "[A]\r\n  key  = \t some value \t\r\n", "A", "key",
                             "some value"},
                    FindCase{"BehindTheFirstEquals", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
                    FindCase{"EmptyValue", "[A]\r\nk=\r\n", "A", "k", ""},
                    FindCase{"LfOnly", "[A]\nk=1\n[B]\nk=2\n", "B", "k", "2"},
                    FindCase{"NoFinalLineEnd", "[A]\r\nk=1", "A", "k", "1"},
                    FindCase{"BlanksAroundHeader", "  [ A ]  \r\nk=1\r\n", "A", "k", "1"},
                    FindCase{"BlankLinesBetween", "[A]\r\n\r\n\r\nk=1\r\n\r\n[B]\r\n", "A", "k", "1"},
                    FindCase{"MissingSection", "[A]\r\nk=1\r\n", "B", "k", Missing},
                    FindCase{"MissingKey", "[A]\r\nk=1\r\n", "A", "j", Missing},
                    FindCase{"EmptyText", "", "A", "k", Missing},
                    FindCase{"KeyOfAnotherSection", "[A]\r\nx=1\r\n[B]\r\nk=2\r\n", "A", "k", Missing},
                    FindCase{"KeyBeforeAnySection", "k=1\r\n[A]\r\n", "A", "k", Missing},
                    FindCase{"CommentIsNoKey", "[A]\r\n;k=1\r\n", "A", "k", Missing},
                    FindCase{"LineWithoutEqualsIsNoKey", "[A]\r\nk\r\n", "A", "k", Missing},
                    // Boundary: the header's name ends at its last "]", or at the line's end without one.
                    FindCase{"HeaderNameUpToLastBracket", "[a]b] ;x\r\nk=1\r\n", "A]B", "k", "1"},
                    FindCase{"HeaderWithoutBracket", "[ A \r\nk=1\r\n", "A", "k", "1"},
                    FindCase{"IndentedCommentIsNoKey", "[A]\r\n \t;k=1\r\n", "A", "k", Missing},
                    // Boundary: only blanks are trimmed; a CR that is no part of the line end stays.
                    FindCase{"LoneCrStaysInValue", "[A]\r\nk=1\r\r\n", "A", "k", "1\r"},
                    // Of duplicates, the first section and the first key count, as for writing.
                    FindCase{"FirstOfDuplicateKeys", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "1"},
                    FindCase{"FirstOfDuplicateSections", "[A]\r\nx=1\r\n[A]\r\nk=2\r\n", "A", "k", Missing}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct SetCase {
    const char* name;
    const char* before;
    const char* section;
    // The spelling asked for, which may differ in letter case from the one in the text.
    const char* key;
    const char* value;
    // The whole text, line ends included, so a change to a line that should have been left alone
    // fails the row.
    const char* after;
};

void PrintTo(const SetCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileSetTest : public testing::TestWithParam<SetCase> {};

// The exact text alone would not show that the new line can be found again. With two [A] sections,
// k=v has to go into the first one, because a lookup stops there; the k=2 in the second one stays
// as it is.
TEST_P(ProfileSetTest, ChangesOnlyTheKey) {
    const SetCase& c = GetParam();
    const std::string after = SetProfileValue(c.before, c.section, c.key, c.value);
    EXPECT_EQ(after, c.after);
    // An empty value has to come back as "" and not as a missing key. Lookup trims blanks at both
    // ends, so a row whose value begins or ends with a blank could not pass here.
    EXPECT_EQ(FindProfileValue(after, c.section, c.key), std::string(c.value));
}

// A new key goes behind the last line of its section that is not blank, so in AddedAtEndOfSection
// the empty line still separates it from [B]. A comment counts as such a line. A replaced line is
// rebuilt as key, "=" and value: " ROWCOUNT = 1 " becomes "ROWCOUNT=5", without its blanks. A
// missing section is appended at the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileSetTest,
    testing::Values(
        SetCase{"NewFile", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
        SetCase{"ReplacedWhereItStands", "[A]\r\nk=1\r\nj=2\r\n", "A", "k", "9", "[A]\r\nk=9\r\nj=2\r\n"},
        // The key keeps the spelling it has in the file.
        SetCase{"ReplacedInOtherCase", "[options]\r\n ROWCOUNT = 1 \r\n", "Options", "RowCount", "5",
                "[options]\r\nROWCOUNT=5\r\n"},
        SetCase{"AddedAtEndOfSection", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "k", "v",
                "[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\ny=2\r\n"},
        SetCase{"AddedBehindComment", "[A]\r\nx=1\r\n; note\r\n[B]\r\n", "A", "k", "v",
                "[A]\r\nx=1\r\n; note\r\nk=v\r\n[B]\r\n"},
        SetCase{"AddedToEmptySection", "[A]\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n[B]\r\n"},
        SetCase{"AddedToLastSection", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "B", "k", "v",
                "[A]\r\nx=1\r\n[B]\r\ny=2\r\nk=v\r\n"},
        SetCase{"SectionAddedAtEnd", "[A]\r\nx=1\r\n", "B", "k", "v", "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        SetCase{"SectionAddedBehindLineWithoutEnd", "[A]\r\nx=1", "B", "k", "v",
                "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        SetCase{"KeyAddedBehindLineWithoutEnd", "[A]\r\nx=1", "A", "k", "v", "[A]\r\nx=1\r\nk=v\r\n"},
        // Boundary: the key is the last line and has no line end; the written line gets CR LF
        // even when its bytes are otherwise unchanged.
        SetCase{"ReplacedLastLineWithoutEnd", "[A]\r\nk=1", "A", "k", "1", "[A]\r\nk=1\r\n"},
        // Boundary: text behind the header's "]" is ignored, so the section exists and the
        // last key line (not the header) is the one replaced.
        SetCase{"HeaderWithTextBehindBracket", "[a]x=0\r\nK=3", "A", "k", "3", "[a]x=0\r\nK=3\r\n"},
        // Untouched lines keep their LF; the written one ends in CR LF.
        SetCase{"LfFileKeepsItsLines", "[A]\nx=1\n[B]\ny=2\n", "A", "x", "5", "[A]\nx=5\r\n[B]\ny=2\n"},
        SetCase{"LinesBeforeFirstSectionKept", "; top\r\nk=0\r\n", "A", "k", "v",
                "; top\r\nk=0\r\n[A]\r\nk=v\r\n"},
        SetCase{"FirstOfDuplicateSections", "[A]\r\nx=1\r\n[A]\r\nk=2\r\n", "A", "k", "v",
                "[A]\r\nx=1\r\nk=v\r\n[A]\r\nk=2\r\n"},
        SetCase{"EmptyValue", "[A]\r\nk=1\r\n", "A", "k", "", "[A]\r\nk=\r\n"},
        SetCase{"SectionNameWithBracket", "", " a]b ", "k", "v", "[a]b]\r\nk=v\r\n"},
        SetCase{"ValueWithEqualsAndBlanks", "", "A", "k", "a = b", "[A]\r\nk=a = b\r\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// This is a plain TEST in a suite of its own: the table's cases run as Cases/ProfileSetTest, so a
// filter on ProfileSetTest.* selects this one alone.
TEST(ProfileSetTest, RefusesWhatCouldNotBeReadBack) {
    // The value would end at the line break and be read back as "line".
    EXPECT_THROW(SetProfileValue("", "A", "k", "line\r\nbreak"), std::invalid_argument);
    EXPECT_THROW(SetProfileValue("", "A\n", "k", "v"), std::invalid_argument);
    // "a=b=v" would be read as the key a with the value "b=v".
    EXPECT_THROW(SetProfileValue("", "A", "a=b", "v"), std::invalid_argument);
    // Blanks around a key are trimmed on reading, which would leave no name at all.
    EXPECT_THROW(SetProfileValue("", "A", " ", "v"), std::invalid_argument);
    // ";k=v" would be a comment.
    EXPECT_THROW(SetProfileValue("", "A", ";k", "v"), std::invalid_argument);
    // "[k=v" would open a new section, since a header counts even without its closing bracket.
    EXPECT_THROW(SetProfileValue("", "A", "[k", "v"), std::invalid_argument);
}

} // namespace
} // namespace kovrin
