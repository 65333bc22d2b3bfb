#include "texts/texts.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace kovrin {
namespace {

struct TextCase {
    const char* name;
    void (*load)();
    int number;
    const char* text;
};

// A few texts from each end and each use of the catalogue; the shared entries
// (2 and 29, 24 and 32) stay separate entries.
const TextCase kTexts[] = {
    {"UsDate", SetTextsUS, 0, "March 29, 2000"},
    {"UsTitle", SetTextsUS, 1, "Gauss-Jordan matrix elimination"},
    {"UsNoSolution", SetTextsUS, 7, "No solution"},
    {"UsSave", SetTextsUS, 11, "&Save"},
    {"UsFontWithoutDots", SetTextsUS, 17, "&Font"},
    {"UsAboutHint", SetTextsUS, 29, "About"},
    {"UsOpenTitle", SetTextsUS, 32, "Open"},
    {"UsSolve", SetTextsUS, 40, "Solve"},
    {"UsLast", SetTextsUS, 53, "all files"},
    {"NlDate", SetTextsNL, 0, "29 maart 2000"},
    {"NlTitle", SetTextsNL, 1, "Gauss-Jordan matrix eliminatie"},
    {"NlNoSolution", SetTextsNL, 7, "Niet oplosbaar"},
    {"NlSaveAccelerator", SetTextsNL, 11, "Op&slaan"},
    {"NlFontWithoutDots", SetTextsNL, 17, "&Font"},
    {"NlAboutHint", SetTextsNL, 29, "Info"},
    {"NlCoefficients", SetTextsNL, 34, "Coefficienten"},
    {"NlSolve", SetTextsNL, 40, "Los op"},
    {"NlDataFiles", SetTextsNL, 52, "data bestanden"},
    {"NlLast", SetTextsNL, 53, "alle bestanden"},
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueText : public testing::TestWithParam<TextCase> {};

TEST_P(CatalogueText, HasText) {
    GetParam().load();
    EXPECT_EQ(Msg(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, CatalogueText, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<TextCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(Catalogue, EachLoadReplacesTheWholeList) {
    SetTextsNL();
    SetTextsUS();
    SetTextsUS();
    EXPECT_EQ(TextList.size(), 54u);
    EXPECT_EQ(Msg(35), "Constants");
    SetTextsNL();
    EXPECT_EQ(TextList.size(), 54u);
    EXPECT_EQ(Msg(35), "Konstanten");
}

TEST(Catalogue, NumberBeyondTheListThrows) {
    TextList.clear();
    EXPECT_THROW(Msg(0), std::out_of_range);
    SetTextsUS();
    EXPECT_NO_THROW(Msg(53));
    EXPECT_THROW(Msg(54), std::out_of_range);
    EXPECT_THROW(Msg(-1), std::out_of_range);
}

// The settings file may hold any language number; only 1 means Dutch.
TEST(Catalogue, UnknownLanguageLoadsEnglish) {
    const uint8_t before = Language;
    for (uint8_t lang : {uint8_t{0}, uint8_t{2}, uint8_t{255}}) {
        TextList.clear();
        LoadTexts(lang);
        EXPECT_EQ(Msg(1), "Gauss-Jordan matrix elimination") << int(lang);
    }
    LoadTexts(LanguageDutch);
    EXPECT_EQ(Msg(1), "Gauss-Jordan matrix eliminatie");
    EXPECT_EQ(Language, before);
}

} // namespace
} // namespace kovrin
