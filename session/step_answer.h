#pragma once
// The last words of exact steps that reach the reduced row echelon form of a
// singular system: "X3 is free: X1 = -1/3 + X3, X2 = 2/3 - 2 X3" where there
// are infinitely many solutions, "Row 3 reads 0 = 1: no solution" where there
// is none. The numbers are the texts of the last matrix, so they read as the
// steps show them.
//
// Never throws except std::bad_alloc.

#include "core/step_texts.h"
#include "texts/texts.h"

#include <string>

namespace kovrin {

// Empty unless the steps ended Infinite or Inconsistent.
std::string StepsAnswer(const StepTexts& steps, Language language);

} // namespace kovrin
