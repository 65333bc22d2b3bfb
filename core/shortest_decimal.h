#pragma once
// The decimal a stored value stands for: the shortest decimal that the entry
// rule reads back to exactly the same Extended value. A value typed as 0.1
// stands for 1/10, a value read from a data file for the decimal written
// there (when that decimal is the shortest one, as the file's writer makes
// sure). The exact solver starts from it and the data file's writer writes it.
//
// Independent of the C locale; never throws except std::bad_alloc.

#include "core/extended.h"

#include <string>

namespace kovrin {

// value = (Negative ? -1 : 1) x 0.Digits x 10^Exponent, with Digits holding
// no leading or trailing zero ("" for a zero, whose Exponent is 0). The sign
// of zero is kept in Negative; it stands for 0 all the same.
struct ShortDecimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

// The shortest decimal that rounds to `value` to nearest (ties to even), the
// nearest to `value` among those of that length. `value` must be finite
// (denormals included: they get their own shortest decimal).
ShortDecimal ShortestDecimal(Extended value);

} // namespace kovrin
