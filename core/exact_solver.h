#pragma once
// The exact solution of the system as typed: each stored coefficient and
// constant stands for its shortest decimal (core/shortest_decimal.h), and that
// system of decimals is solved in rational arithmetic (FLINT): the solution,
// the inverse, the determinant and the condition number in the infinity norm.
//
// This runs beside the 80-bit elimination, never instead of it: it reads only
// FRowCount and A of a state and writes nothing there. The work grows with the
// order and with the orders of magnitude the values span; PredictExactSeconds
// says beforehand what a system costs on a typical machine, so that a caller
// computes exactly only where it stays short.
//
// Never throws except std::bad_alloc (FLINT aborts when memory runs out).
// Safe to run on any thread: it shares nothing with the caller.

#include "core/equation_state.h"
#include "core/quotient.h"
#include "core/rational.h"

#include <vector>

namespace kovrin {

struct ExactSolution {
    int Order = 0;
    // False: the system of decimals is singular; nothing else is filled.
    bool Regular = false;
    // Not in lowest terms (Quotient::Reduced gives them so).
    std::vector<Quotient> Solution; // x_1..x_N
    std::vector<Quotient> Inverse;  // row by row, element (i, j) at (i-1)*N + j-1
    Rational Determinant;
    // ||A|| x ||inverse of A||, each the largest row sum of absolute values.
    Rational Condition;

    const Quotient& InverseAt(int i, int j) const {
        return Inverse[static_cast<std::size_t>((i - 1) * Order + j - 1)];
    }
};

// Solves the N x N system held in A (columns 1..N+1 of rows 1..N, N =
// FRowCount in MinOrder..MaxOrder, every value finite).
ExactSolution SolveExactly(const EquationState& state);

// The predicted seconds SolveExactly takes for this state here: a model of
// the order N and of the decimal digits the scaled integer rows need.
double PredictExactSeconds(const EquationState& state);

// Where exact results are worth the wait: predicted under a second.
inline constexpr double ExactBudgetSeconds = 1.0;

} // namespace kovrin
