#!/usr/bin/env python3
"""Writes tests/core/exact_cases.inc: systems typed as decimals and their exact
solution, inverse, determinant and condition number, computed here with
Python's fractions, independently of the program's own exact solver.

Run from the repository root: python3 tests/tools/exact_cases.py
"""
from decimal import Decimal, getcontext
from fractions import Fraction
import math
import random
import sys

sys.set_int_max_str_digits(100000)

getcontext().prec = 60


def dec(x, digits):
    """x rounded to `digits` significant digits, as a decimal text."""
    if x == 0:
        return "0"
    d = Decimal(x.numerator) / Decimal(x.denominator) if isinstance(x, Fraction) else Decimal(x)
    return format(d, "." + str(digits - 1) + "E")


def extended_shortest(x):
    """The shortest decimal that the entry rule reads back to the 80-bit
    rounding of x (a positive normal Fraction): the value the program uses."""
    e = math.floor(math.log2(x))
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    ulp = Fraction(2) ** (e - 63)
    m = round(x / ulp)
    value = m * ulp
    for k in range(1, 25):
        q = math.floor(math.log10(value)) - k + 1
        scale = Fraction(10) ** q
        for c in (math.floor(value / scale), math.ceil(value / scale)):
            d = c * scale
            if abs(d - value) < ulp / 2 or (abs(d - value) == ulp / 2 and m % 2 == 0):
                return dec(d, k), d
    raise ValueError(x)


def solve(a, b):
    n = len(a)
    m = [row[:] + [b[i]] + [Fraction(int(i == j)) for j in range(n)] for i, row in enumerate(a)]
    det = Fraction(1)
    for c in range(n):
        p = next((r for r in range(c, n) if m[r][c] != 0), None)
        if p is None:
            return None
        if p != c:
            m[c], m[p] = m[p], m[c]
            det = -det
        det *= m[c][c]
        pivot = m[c][c]
        m[c] = [v / pivot for v in m[c]]
        for r in range(n):
            if r != c and m[r][c] != 0:
                f = m[r][c]
                m[r] = [v - f * w for v, w in zip(m[r], m[c])]
    x = [m[i][n] for i in range(n)]
    inv = [m[i][n + 1:] for i in range(n)]
    norm = lambda rows: max(sum(abs(v) for v in row) for row in rows)
    return det, x, inv, norm(a) * norm(inv)


def text(q):
    return str(q.numerator) if q.denominator == 1 else f"{q.numerator}/{q.denominator}"


def case(name, texts, values=None):
    """texts: N rows of N+1 entry texts; values: their exact values when they
    differ from the texts (typed with more digits than the 80 bits hold)."""
    n = len(texts)
    if values is None:
        values = [[Fraction(Decimal(t)) for t in row] for row in texts]
    result = solve([row[:n] for row in values], [row[n] for row in values])
    flat = ", ".join(f'"{t}"' for row in texts for t in row)
    if result is None:
        return f'ExactCase{{"{name}", {n}, {{{flat}}}, false, "", "", {{}}, {{}}}},\n'
    det, x, inv, cond = result
    xs = ", ".join(f'"{text(v)}"' for v in x)
    invs = ", ".join(f'"{text(v)}"' for row in inv for v in row)
    return (f'ExactCase{{"{name}", {n}, {{{flat}}}, true, "{text(det)}", "{text(cond)}", '
            f"{{{xs}}}, {{{invs}}}}},\n")


def rows(n, entry, rhs=lambda i: 1):
    return [[entry(i, j) for j in range(1, n + 1)] + [rhs(i)] for i in range(1, n + 1)]


def typed(matrix, digits):
    return [[dec(Fraction(v), digits) if not isinstance(v, str) else v for v in row] for row in matrix]


out = []
for n in (6, 12):
    out.append(case(f"Hilbert{n}", typed(rows(n, lambda i, j: Fraction(1, i + j - 1)), 12)))
out.append(case("Pascal10", typed(rows(10, lambda i, j: math.comb(i + j - 2, j - 1)), 18)))
out.append(case("Lotkin8", typed(rows(8, lambda i, j: 1 if i == 1 else Fraction(1, i + j - 1)), 12)))
out.append(case("Vandermonde7", typed(rows(7, lambda i, j: Fraction(i, 10) ** (j - 1), lambda i: i), 18)))
theta = 1.2
s, c = Decimal(math.sin(theta)), Decimal(math.cos(theta))
s, c = Fraction(dec(s, 10)), Fraction(dec(c, 10))
out.append(case("Kahan10", typed(rows(10, lambda i, j: 0 if j < i else s ** (i - 1) * (1 if i == j else -c)), 15)))
out.append(case("WilkinsonW21", typed(rows(21, lambda i, j: abs(11 - i) if i == j else int(abs(i - j) == 1)), 18)))
random.seed(14)
out.append(case("RandomIntegers25", typed(rows(25, lambda i, j: random.randint(-99, 99), lambda i: random.randint(-99, 99)), 18)))
out.append(case("RandomDecimals12", typed(rows(12, lambda i, j: Fraction(random.randint(-999999, 999999), 1000), lambda i: i), 18)))
out.append(case("Spread60Orders5", typed(rows(5, lambda i, j: Fraction(random.randint(1, 999)) * Fraction(10) ** random.randint(-30, 30), lambda i: 1), 18)))
out.append(case("UpperTriangularZeros5", typed(rows(5, lambda i, j: 0 if j < i else Fraction(i + 2 * j, 10)), 18)))
out.append(case("TenthsSingular", [["0.1", "0.3", "1"], ["0.3", "0.9", "1"]]))
out.append(case("CombinationSingular3", [["0.1", "0.7", "1.3", "1"], ["2.9", "0.11", "0.5", "2"], ["0.59", "0.092", "0.23", "3"]]))
out.append(case("TextbookCondition60", [["1", "2", "3", "6"], ["4", "5", "6", "15"], ["7", "8", "10", "25"]]))
third_text, third = extended_shortest(Fraction(1, 3))
out.append(case("RoundedThirdMakesPivotZero", [["3", "1", "1"], ["1", "0.33333333333333333333333", "2"]],
                [[Fraction(3), Fraction(1), Fraction(1)], [Fraction(1), third, Fraction(2)]]))
out.append(case("Diagonal1E3000", [["1E3000", "0", "1"], ["0", "1E3000", "1"]]))
out.append(case("Diagonal1Eminus3000", [["1E-3000", "0", "1"], ["0", "1E-3000", "1"]]))

with open("tests/core/exact_cases.inc", "w") as f:
    f.write("// Written by tests/tools/exact_cases.py; do not edit.\n")
    f.writelines(out)
