#include "texts/texts.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kovrin {
namespace {

struct TextCase {
    const char* name;
    Language language;
    int number;
    const char* text;
};

// A few texts from each end and each use of the catalogue; the shared entries
// (2 and 29, 24 and 32) stay separate entries.
const TextCase kTexts[] = {
    {"UsDate", Language::English, 0, "March 29, 2000"},
    {"UsTitle", Language::English, 1, "Gauss-Jordan matrix elimination"},
    {"UsNoSolution", Language::English, 7, "No solution"},
    {"UsSave", Language::English, 11, "&Save"},
    {"UsFontWithoutDots", Language::English, 17, "&Font"},
    {"UsAboutHint", Language::English, 29, "About"},
    {"UsOpenTitle", Language::English, 32, "Open"},
    {"UsSolve", Language::English, 40, "Solve"},
    {"UsLast", Language::English, 53, "all files"},
    {"NlDate", Language::Dutch, 0, "29 maart 2000"},
    {"NlTitle", Language::Dutch, 1, "Gauss-Jordan matrix eliminatie"},
    {"NlNoSolution", Language::Dutch, 7, "Niet oplosbaar"},
    {"NlSaveAccelerator", Language::Dutch, 11, "Op&slaan"},
    {"NlFontWithoutDots", Language::Dutch, 17, "&Font"},
    {"NlAboutHint", Language::Dutch, 29, "Info"},
    {"NlCoefficients", Language::Dutch, 34, "Coefficienten"},
    {"NlSolve", Language::Dutch, 40, "Los op"},
    {"NlDataFiles", Language::Dutch, 52, "data bestanden"},
    {"NlLast", Language::Dutch, 53, "alle bestanden"},
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueText : public testing::TestWithParam<TextCase> {};

// The number and the named id reach the same text.
TEST_P(CatalogueText, HasText) {
    EXPECT_EQ(Msg(GetParam().language, GetParam().number), GetParam().text);
    EXPECT_EQ(Msg(GetParam().language, static_cast<TextId>(GetParam().number)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, CatalogueText, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<TextCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(Catalogue, NamedIdsKeepTheNumbering) {
    EXPECT_EQ(static_cast<int>(TextId::NoSolution), 7);
    EXPECT_EQ(Msg(Language::English, TextId::NoSolution), "No solution");
    EXPECT_EQ(Msg(Language::Dutch, TextId::Constants), "Konstanten");
    EXPECT_EQ(Msg(Language::English, TextId::AllFiles), "all files");
    // The numbered texts keep their numbers; later texts follow them.
    EXPECT_EQ(static_cast<int>(TextId::AllFiles), 53);
    EXPECT_GT(TextCount, 54);
    EXPECT_EQ(Msg(Language::English, TextId::SaveChanges), "Save changes?");
    EXPECT_EQ(Msg(Language::Dutch, TextId::SaveChanges), "Wijzigingen opslaan?");
}

// Every entry of both tables holds a text, and the two languages never mix:
// a text that differs between them is the language's own in its table.
TEST(Catalogue, EveryEntryOfBothTablesHoldsText) {
    for (const Language language : {Language::English, Language::Dutch}) {
        for (int i = 0; i < TextCount; ++i) {
            EXPECT_FALSE(Msg(language, i).empty()) << int(language) << " " << i;
        }
    }
    EXPECT_EQ(Msg(Language::English, 35), "Constants");
    EXPECT_EQ(Msg(Language::Dutch, 35), "Konstanten");
}

TEST(Catalogue, NumberBeyondTheTableThrows) {
    EXPECT_NO_THROW(Msg(Language::English, TextCount - 1));
    EXPECT_THROW(Msg(Language::English, TextCount), std::out_of_range);
    EXPECT_THROW(Msg(Language::Dutch, -1), std::out_of_range);
}

// The placeholders of a text ("%1" ...), counted, in ascending order.
std::multiset<std::string> Placeholders(std::string_view text) {
    std::multiset<std::string> found;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        found.insert(std::string(text.substr(at, end - at)));
    }
    return found;
}

// The two tables are filled id by id: a text missing or moved in one of them
// would show another text's words, and an argument left out or added would
// show a raw "%1" or lose a value. The placeholders of each id agree.
TEST(Catalogue, BothLanguagesTakeTheSameArguments) {
    for (int i = 0; i < TextCount; ++i) {
        EXPECT_EQ(Placeholders(Msg(Language::English, i)), Placeholders(Msg(Language::Dutch, i)))
            << "text " << i << ": \"" << Msg(Language::English, i) << "\" and \"" << Msg(Language::Dutch, i)
            << "\"";
    }
}

// The settings file may hold any language number; only 1 means Dutch.
TEST(Catalogue, UnknownLanguageNumberMeansEnglish) {
    for (const int32_t number : {0, 2, 255, -1, 257}) {
        EXPECT_EQ(Msg(LanguageFromNumber(number), TextId::Title), "Gauss-Jordan matrix elimination")
            << number;
    }
    EXPECT_EQ(Msg(LanguageFromNumber(1), TextId::Title), "Gauss-Jordan matrix eliminatie");
}

} // namespace
} // namespace kovrin
