#pragma once
// An exact integer, held by FLINT (an fmpz): an owner for the temporaries of
// the exact code, so that none is left uncleared on any path. Not copyable;
// compute with FLINT's functions on Get().
//
// Never throws (FLINT aborts the process when memory runs out, as GMP does).

#include <flint/fmpz.h>

namespace kovrin {

class Integer {
public:
    Integer() { fmpz_init(FValue); }
    explicit Integer(unsigned long value) { fmpz_init_set_ui(FValue, value); }
    ~Integer() { fmpz_clear(FValue); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    fmpz* Get() { return FValue; }
    const fmpz* Get() const { return FValue; }

private:
    fmpz_t FValue;
};

} // namespace kovrin
