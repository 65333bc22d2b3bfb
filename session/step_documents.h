#pragma once
// The steps of an elimination as documents: plain text, HTML, LaTeX and JSON.
//
// Text, HTML and LaTeX show a heading, the start matrix, then the blocks of
// StepBlocks (each operation with its matrix, or compact: a pivot column's
// operations above the matrix they leave) and, when the run did not end with
// a solution, the sentence that says why, all in the language given.
// Matrices are [A | b], or [A | b | I] with Identity. HTML is well-formed
// XHTML (every element closed, text escaped); the pivot cell and the rows an
// operation changed carry the classes "pivot" and "changed". LaTeX is a whole
// document that compiles as is with amsmath: bracketed arrays with a rule
// before b and before I, joined by arrows labelled with the operations,
// fractions as \frac.
// JSON leaves out language and view: {"order", "exact", "result", "start",
// "steps": [{"op": "swap", "rows": [r, s]} | {"op": "scale", "row", "by"} |
// {"op": "add", "row", "from", "times"}, each with "matrix", the N x (N+1)
// texts after it]}; "by" is the pivot the row is divided by, "times" the
// multiple of row "from" that is added. "result" is "solved", "no pivot"
// (with "column"), "infinite" or "none" (exact steps of a singular system,
// with "answer", the answer in English words) or "overflow" (with "row",
// "column", "pivot column"; row 0 for the determinant).
// Nothing throws except std::bad_alloc.

#include "core/step_texts.h"
#include "texts/texts.h"

#include <string>

namespace kovrin {

struct StepView {
    bool Compact = false;
    bool Identity = false;
    Language TextLanguage = Language::English;
};

std::string StepsAsText(const StepTexts& steps, const StepView& view);
std::string StepsAsHtml(const StepTexts& steps, const StepView& view);
std::string StepsAsLatex(const StepTexts& steps, const StepView& view);
std::string StepsAsJson(const StepTexts& steps);

// The sentence telling why the run ended without a solution, or for exact
// steps of a singular system the answer in words; empty when solved.
std::string StepsEnding(const StepTexts& steps, Language language);
// The heading: the arithmetic the steps were computed in.
std::string StepsHeading(const StepTexts& steps, Language language);

} // namespace kovrin
