#pragma once
// The answer to a system without a unique solution in words, as a textbook
// writes it: "X3 is free: X1 = -1/3 + X3, X2 = 2/3 - 2 X3" where there are
// infinitely many solutions, "R1 - 2 R2 + R3 gives 0 = 1" where there is
// none. The command line, the window and the steps all say it so.
//
// Numbers come from the caller's function (the display form in force), with
// blanks around them taken off. Widget-free and pure; never throws except
// std::bad_alloc and what that function throws.

#include "core/exact_general_solution.h"
#include "texts/texts.h"

#include <QString>

#include <functional>

namespace kovrin {

using ValueText = std::function<QString(const Rational&)>;

// "X3", the name of unknown j (1-based).
QString UnknownName(int j);

// "X3 is free", "X3, X4 are free"; empty unless there are free unknowns.
QString FreeWords(const GeneralSolution& solution, Language language);

// Infinite: the free unknowns and every other unknown in terms of them;
// None: the combination of rows and the equation it leaves; Unique: empty.
QString GeneralSolutionWords(const GeneralSolution& solution, Language language, const ValueText& text);

} // namespace kovrin
