/*
 * Picks one of two constant tables by language and indexes it. Only the lookup by plain number
 * checks its range, since an id below Count fits the table by construction.
 */
#include "texts/texts.h"

#include "texts/language_tables.h"

#include <stdexcept>
#include <string>

namespace kovrin {

const TextTable& Texts(Language language) {
    return language == Language::Dutch ? DutchTexts : EnglishTexts;
}

std::string_view Msg(Language language, TextId id) {
    return Texts(language)[static_cast<std::size_t>(id)];
}

std::string_view Msg(Language language, int number) {
    if (number < 0 || number >= TextCount) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(number) + ")");
    }
    return Texts(language)[static_cast<std::size_t>(number)];
}

} // namespace kovrin
