#pragma once
// The steps of an elimination with every number as the text the user sees,
// read on demand, so that the window and the documents need not know whether
// the steps were exact or 80-bit, and no text exists before it is asked for.
//
// A cell text comes from the caller's function (the display form in force),
// with blanks around it taken off; the function writes a negative value as
// '-' before the text of its magnitude, as FormatValue, FormatExact and
// FormatFraction do. OperationNotation writes an operation in
// the usual notation with the symbols of a document kind. StepBlocks groups
// the steps for showing: every operation with its matrix, or (compact) the
// operations of one pivot column above the matrix they leave.
// Rows, columns and steps count as in StepRecord (core/step_record.h).
// Nothing throws except std::bad_alloc and what the cell function throws.

#include "core/extended.h"
#include "core/quotient.h"
#include "core/rational.h"
#include "core/step_record.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kovrin {

struct OperationText {
    OperationKind Kind = OperationKind::Swap;
    int Row = 0;
    int Other = 0;
    int Column = 0;
    std::string Factor;    // with its sign: "-4", "2/3"
    std::string Magnitude; // of the factor's magnitude
    bool Negative = false;
    bool One = false; // the magnitude is exactly 1
};

struct OperationShape {
    OperationKind Kind = OperationKind::Swap;
    int Row = 0;
    int Other = 0;
    int Column = 0;
};

class StepTexts {
public:
    virtual ~StepTexts() = default;
    virtual bool Exact() const = 0;
    virtual int Order() const = 0;
    virtual int StepCount() const = 0;
    virtual OperationText Operation(int step) const = 0;
    // An operation's kind and rows without the text of its factor.
    virtual OperationShape Shape(int step) const = 0;
    int PivotColumn(int step) const { return Shape(step).Column; }
    virtual std::string Cell(int step, int row, int col) const = 0;
    virtual const StepOutcome& Outcome() const = 0;
    int Width() const { return 2 * Order() + 1; }
};

// The texts share the record (never copied, never changed), so texts of
// another display form over the same steps cost no elimination and no copy;
// record must not be null. Exact values come to cellText as the record keeps
// them, by reference into the record and not in lowest terms: only a form
// that shows lowest terms pays for the reduction (core/lowest_terms.h).
std::unique_ptr<StepTexts> TextsOfSteps(std::shared_ptr<const StepRecord<Quotient>> record,
                                        std::function<std::string(const Quotient&)> cellText);
std::unique_ptr<StepTexts> TextsOfSteps(std::shared_ptr<const StepRecord<Extended>> record,
                                        std::function<std::string(Extended)> cellText);

// The symbols of one kind of document. Row gives the name of a row from its
// number; Number wraps a number's text (a fraction, a negative value) where
// the notation needs it, e.g. "(-3)" after a division sign.
struct Notation {
    std::string Becomes = " <- ";
    std::string Exchange = " <-> ";
    std::string Plus = " + ";
    std::string Minus = " - ";
    std::string Divide = " / ";
    std::string Times = " ";
    std::function<std::string(int)> Row;
    std::function<std::string(const std::string&)> Number;
};

// "R1 <-> R3", "R2 <- R2 / (-3)", "R2 <- R2 - 4 R1", "R1 <- R1 + R2".
std::string OperationNotation(const OperationText& operation, const Notation& notation);
// The plain text notation of the examples above.
Notation PlainNotation();
// The text in brackets when it holds more than digits and a decimal mark:
// a sign, a fraction bar, an exponent.
std::string Bracketed(const std::string& number);

// Steps FirstStep..LastStep (none when LastStep < FirstStep) and the matrix
// after step MatrixStep. The first block is the start: no steps, matrix 0.
struct StepBlock {
    int FirstStep = 1;
    int LastStep = 0;
    int MatrixStep = 0;
};
std::vector<StepBlock> StepBlocks(const StepTexts& steps, bool compact);

} // namespace kovrin
