/*
 * Turns a recorded elimination into text on demand. A TextsOfSteps overload fixes the number type
 * and hides the shared record and the cell function behind StepTexts, so callers never see whether
 * the run was exact. Numbers are formatted at each call and no text is kept. OperationNotation
 * joins one operation's texts with a document's symbols, while StepBlocks groups steps by pivot
 * column alone and formats nothing.
 */
#include "core/step_texts.h"

#include "core/integer.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace kovrin {
namespace {

// Once a non-blank is found, the search from the end must succeed too: "  -4 " has first 2 and
// last 3, so 2 characters are kept. A text of blanks only gives "".
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Compares with the denominator, not with 1, because the record's quotients need not be in lowest
// terms: -6/6 is a unit. This needs a positive denominator.
bool IsUnit(const Quotient& value) {
    Integer magnitude;
    fmpz_abs(magnitude.Get(), fmpq_numref(value.Get()));
    return fmpz_equal(magnitude.Get(), fmpq_denref(value.Get())) != 0;
}

bool IsUnit(Extended value) {
    return std::fabs(value) == 1.0L;
}

bool IsNegative(const Quotient& value) {
    return value.Sign() < 0;
}

bool IsNegative(Extended value) {
    return value < 0;
}

template <typename T, typename Text> class RecordTexts final : public StepTexts {
public:
    RecordTexts(std::shared_ptr<const StepRecord<T>> record, Text cellText, bool exact)
        : FRecord(std::move(record)), FText(std::move(cellText)), FExact(exact) {
        assert(FRecord);
    }

    bool Exact() const override { return FExact; }
    int Order() const override { return FRecord->Order(); }
    int StepCount() const override { return FRecord->StepCount(); }
    const StepOutcome& Outcome() const override { return FRecord->Outcome(); }

    OperationText Operation(int step) const override {
        const RowOperation<T>& op = FRecord->Operation(step);
        OperationText text{op.Kind, op.Row, op.Other, op.Column, {}, {}, false, false};
        if (op.Kind != OperationKind::Swap) {
            text.Factor = Trimmed(FText(op.Factor));
            text.Negative = IsNegative(op.Factor);
            // The magnitude's text is the factor's without its sign, not a
            // second formatting of a value maybe thousands of digits long.
            const bool withSign = text.Negative && !text.Factor.empty() && text.Factor.front() == '-';
            // "-4" gives "4"; a text without the leading '-' is taken whole.
            text.Magnitude = withSign ? text.Factor.substr(1) : text.Factor;
            // Judged on the value, not its text: a factor of 1.0000001 displayed as "1" is not
            // One, so its multiple stays written.
            text.One = IsUnit(op.Factor);
        }
        return text;
    }

    OperationShape Shape(int step) const override {
        const RowOperation<T>& op = FRecord->Operation(step);
        return {op.Kind, op.Row, op.Other, op.Column};
    }

    std::string Cell(int step, int row, int col) const override {
        return Trimmed(FText(FRecord->Cell(step, row, col)));
    }

private:
    std::shared_ptr<const StepRecord<T>> FRecord;
    Text FText;
    bool FExact;
};

} // namespace

std::unique_ptr<StepTexts> TextsOfSteps(std::shared_ptr<const StepRecord<Quotient>> record,
                                        std::function<std::string(const Quotient&)> cellText) {
    return std::make_unique<RecordTexts<Quotient, std::function<std::string(const Quotient&)>>>(
        std::move(record), std::move(cellText), true);
}

std::unique_ptr<StepTexts> TextsOfSteps(std::shared_ptr<const StepRecord<Extended>> record,
                                        std::function<std::string(Extended)> cellText) {
    return std::make_unique<RecordTexts<Extended, std::function<std::string(Extended)>>>(
        std::move(record), std::move(cellText), false);
}

std::string Bracketed(const std::string& number) {
    if (number.find_first_of("-+/Ee ") == std::string::npos) {
        return number;
    }
    return "(" + number + ")";
}

Notation PlainNotation() {
    Notation notation;
    notation.Row = [](int row) { return "R" + std::to_string(row); };
    notation.Number = Bracketed;
    return notation;
}

std::string OperationNotation(const OperationText& op, const Notation& n) {
    const std::string row = n.Row(op.Row);
    switch (op.Kind) {
    case OperationKind::Swap:
        return row + n.Exchange + n.Row(op.Other);
    case OperationKind::Scale:
        return row + n.Becomes + row + n.Divide + n.Number(op.Factor);
    case OperationKind::Add:
        break;
    }
    // The sign moves into the operator, hence Magnitude here but the signed Factor for Scale.
    // Factor "-4" gives "R2 <- R2 - 4 R1"; with One set, number and Times both drop out: "R1 <- R1
    // + R2".
    const std::string multiple = op.One ? std::string() : n.Number(op.Magnitude) + n.Times;
    return row + n.Becomes + row + (op.Negative ? n.Minus : n.Plus) + multiple + n.Row(op.Other);
}

std::vector<StepBlock> StepBlocks(const StepTexts& steps, bool compact) {
    std::vector<StepBlock> blocks{{1, 0, 0}};
    const int count = steps.StepCount();
    for (int s = 1; s <= count;) {
        int last = s;
        if (compact) {
            const int column = steps.PivotColumn(s);
            // Only neighbouring steps merge. Pivot columns 1, 1, 1, 2, 2 give the blocks 1..3 and
            // 4..5 after the start block, each with the matrix its last step left. Without
            // compact, last stays s and each step is its own block.
            while (last < count && steps.PivotColumn(last + 1) == column) {
                ++last;
            }
        }
        blocks.push_back({s, last, last});
        s = last + 1;
    }
    return blocks;
}

} // namespace kovrin
