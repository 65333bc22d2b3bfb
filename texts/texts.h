#pragma once
// The catalogue of the 54 interface texts of the current language.
//
// TextList is empty until a language is loaded; each load replaces the whole
// list, so the two languages never mix. Msg(i) returns text i as the list now
// stands and throws std::out_of_range for i beyond the list's count (negative
// numbers included). Language is 0 for English and 1 for Dutch.

#include <cstdint>
#include <string>
#include <vector>

namespace kovrin {

inline constexpr int TextCount = 54;
inline constexpr uint8_t LanguageEnglish = 0;
inline constexpr uint8_t LanguageDutch = 1;

extern std::vector<std::string> TextList;
extern uint8_t Language;

const std::string& Msg(int i);

// Each empties TextList and appends its 54 texts (units kovrinus and kovrinnl).
void SetTextsUS();
void SetTextsNL();

// Loads the texts of a language number as the settings file may give it:
// 1 is Dutch, every other number English, so the catalogue is never left
// empty. Does not change Language.
void LoadTexts(uint8_t language);

} // namespace kovrin
