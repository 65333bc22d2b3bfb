#pragma once
// The two language tables, each defined in a unit of its own.

#include "texts/texts.h"

namespace kovrin {

extern const TextTable EnglishTexts;
extern const TextTable DutchTexts;

} // namespace kovrin
