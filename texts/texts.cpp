#include "texts/texts.h"

#include <stdexcept>

namespace kovrin {

std::vector<std::string> TextList;
uint8_t Language = LanguageEnglish;

const std::string& Msg(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= TextList.size()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    }
    return TextList[static_cast<std::size_t>(i)];
}

void LoadTexts(uint8_t language) {
    if (language == LanguageDutch) {
        SetTextsNL();
    } else {
        SetTextsUS();
    }
}

} // namespace kovrin
