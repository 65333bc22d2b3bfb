#pragma once
// The lowest terms of the exact values of one record of steps
// (core/step_record.h), each found once, when first asked for, and kept for
// every later reader: the texts of the Fraction form in one precision and
// then in another reduce no value twice. Reducing a value of thousands of
// digits (a gcd) costs far more than writing it out, and the record keeps its
// values unreduced (core/elimination_steps.h).
//
// A value is known by its address, so every value asked for must stay where
// it is, unchanged, while this lives: a value of a const record that outlives
// it. Of may be called from several threads at once; the reference it gives
// stays valid while this lives. Nothing throws except std::bad_alloc.

#include "core/quotient.h"
#include "core/rational.h"

#include <mutex>
#include <unordered_map>

namespace kovrin {

class LowestTerms {
public:
    const Rational& Of(const Quotient& value);

private:
    std::mutex FMutex;
    std::unordered_map<const Quotient*, Rational> FTerms;
};

} // namespace kovrin
