#pragma once
// The equation data file: the order N, the N x N coefficients row by row and
// the N constants, one number per CR LF line. Values are written in a fixed
// 23-character form with the point as the decimal mark whatever the locale;
// a value typed exactly beyond what its rounding tells is written with all
// its digits or as a fraction "p/q" (FileValueText).
//
// Reading follows the token rules of TokenReader, not the lines: N is read by
// ParseInteger from a token of at most 32 characters, each value by
// ParseFileTypedValue from one of at most 65536; a token missing at the end of the
// data reads 0, and whatever follows the last constant is only counted.
//
// A load reads the whole system aside first and changes the state only when
// it succeeded: then FRowCount and rows 1..N, columns 1..N+1 of FMatrix, and
// nothing else. A failed or refused load leaves the state as it was.

#include "core/equation_state.h"
#include "core/extended.h"
#include "files/replace_file.h"
#include "files/token_reader.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kovrin {

// Sign (blank or "-" by the sign bit, so also for -0), the significant
// digits as "d.ddd", "E", exponent sign and 4 exponent digits. A value whose
// shortest decimal (ShortestDecimal) has at most 15 digits is written with 15
// digits correctly rounded, e.g. " 1.23450000000000E+0003"; one that needs
// more is written with exactly those digits, e.g. one third as
// " 3.3333333333333333334E-0001". Every finite Extended, denormals included,
// reads back bit for bit by ParseFileValue. A value that is not finite throws
// std::invalid_argument.
std::string FileValueText(Extended value);

// A cell's value: as above where it keeps no exact value of its own (so
// every file of decimals is written as it always was); a terminating exact
// value with all its digits in the same layout (unless that is the text of
// its rounding alone, as 15 digits of a denormal may be); any other as its
// reduced fraction with the sign on the numerator (" 1/3", "-2/7"). ParseFileTypedValue
// reads each back to the same value.
std::string FileValueText(const TypedValue& value);

// The whole file for FRowCount (2..25; any other order throws
// std::invalid_argument, as it can only be a programming error).
std::string EquationFileText(const EquationState& state);

// Writes EquationFileText through ReplaceFile; throws FileError (with the
// file's absolute path) on any failure, leaving an earlier file intact.
// Never changes the state.
void SaveEquationFile(const std::filesystem::path& path, const EquationState& state,
                      const WriteCall& write = SystemWrite);

enum class LoadResult { Loaded, BadOrder };

// How the values of a loaded file compare with the N x (N+1) its order asks
// for: Missing were absent at the end of the data and read as 0; Beyond
// tokens stood behind the last constant (counted only when none was missing
// and a count is asked for, never read as numbers, and never from a source
// that may not end, such as a pipe or a device).
struct ValueCount {
    int Expected = 0;
    int Missing = 0;
    int Beyond = 0;
    // The order read; for BadOrder the only field set (0 also for an empty file).
    int Order = 0;
    bool Whole() const { return Missing == 0 && Beyond == 0; }
};

// BadOrder: N outside 2..25 (an empty file reads N = 0).
// Throws FileError (with the file's absolute path) when the file cannot be
// opened or read, and NumericInputError for an N or a value that is not a
// number of its kind (a value beyond the Extended range included), naming
// where it stood. count, when given, receives the counts of a Loaded file,
// and the order of a BadOrder one.
LoadResult LoadEquationFile(const std::filesystem::path& path, EquationState& state,
                            ValueCount* count = nullptr);

// The same reading over bytes in memory, or over any source of bytes.
LoadResult ReadEquationData(std::string_view bytes, EquationState& state, ValueCount* count = nullptr);
LoadResult ReadEquationData(ByteSource& source, EquationState& state, ValueCount* count = nullptr);

} // namespace kovrin
