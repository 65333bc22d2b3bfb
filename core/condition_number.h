#pragma once
// How much the results of a solved system can be trusted: the condition number
// of its coefficient matrix in the infinity norm, ||A|| * ||inverse of A||.
// Roughly, log10 of it is the number of decimal digits of the results that
// rounding may have spoilt; Extended carries about 19.
//
// Each norm is the largest row sum of absolute values over the N x N
// coefficients (rows 1..N, each sum taken over columns 1..N in ascending
// order, in Extended); the inverse is read from W (W[i][N+1+j]).
//
// Input: a state as Eliminate leaves it. Result: the condition number, at
// least 1 for a solved state in exact arithmetic; +infinity when the value lies
// beyond the Extended range, and when the state holds no solution
// (FSolved false). Never throws and never changes the state.

#include "core/equation_state.h"

namespace kovrin {

Extended ConditionNumber(const EquationState& state);

} // namespace kovrin
