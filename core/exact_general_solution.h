#pragma once
// What the system as typed admits, decided exactly: one solution, none, or
// infinitely many, with the general solution. As for the exact solver, each
// stored value stands for its shortest decimal (core/shortest_decimal.h) and
// the system of decimals is what is classified.
//
// Infinitely many: x = x0 + t1 v1 + ... + tk vk. The free unknowns are those
// whose columns have no pivot in the reduced row echelon form of A, taken
// left to right; x0 is the solution with every free unknown 0; vj has 1 at
// its own free unknown and 0 at the other free ones, so A vj = 0.
// None: a combination y of the equations with y^T A = 0 and y^T b = c != 0,
// the equation 0 = c they add up to.
//
// Every finite system has one of the three answers, so nothing can fail.
// Never throws except std::bad_alloc (FLINT aborts when memory runs out).
// Safe on any thread: it reads the state and shares nothing.

#include "core/equation_state.h"
#include "core/rational.h"

#include <vector>

namespace kovrin {

enum class SolutionKind { Unique, Infinite, None };

struct GeneralSolution {
    int Order = 0;
    SolutionKind Kind = SolutionKind::Unique;
    // The rank of A (of the coefficients alone).
    int Rank = 0;
    // Unique: the solution; Infinite: x0. Empty for None.
    std::vector<Rational> Particular;
    // Infinite only: the free unknowns, 1-based and ascending, and one vector
    // of N values for each of them, in the same order.
    std::vector<int> Free;
    std::vector<std::vector<Rational>> Basis;
    // None only: y, N integers with no common factor whose first non-zero is
    // positive, with the fewest equations taken among those FLINT's left null
    // space offers; Reads = y^T b.
    std::vector<Rational> Combination;
    Rational Reads;
};

// Classifies the N x N system held in A (columns 1..N+1 of rows 1..N, N =
// FRowCount in MinOrder..MaxOrder, every value finite).
GeneralSolution ClassifyExactly(const EquationState& state);

} // namespace kovrin
