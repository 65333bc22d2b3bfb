#pragma once
// The equation data file: the order N, the N x N coefficients row by row and
// the N constants, one number per CR LF line. Values are written in a fixed
// 23-character form with the point as the decimal mark whatever the locale.
//
// Reading follows the token rules of TokenReader, not the lines: N is read by
// ParseInteger from a token of at most 32 characters, each value by
// ParseFileValue from one of at most 64; a token missing at the end of the
// data reads 0, and whatever follows the last constant is never read.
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

// Sign (blank or "-" by the sign bit, so also for -0), 15 significant digits
// correctly rounded, "E", exponent sign and 4 exponent digits, e.g.
// " 1.23450000000000E+0003". Exact for every finite Extended, denormals
// included. A value that is not finite throws std::invalid_argument.
std::string FileValueText(Extended value);

// The whole file for FRowCount (2..25; any other order throws
// std::invalid_argument, as it can only be a programming error).
std::string EquationFileText(const EquationState& state);

// Writes EquationFileText through ReplaceFile; throws FileError on any
// failure, leaving an earlier file intact. Never changes the state.
void SaveEquationFile(const std::filesystem::path& path, const EquationState& state,
                      const WriteCall& write = SystemWrite);

enum class LoadResult { Loaded, BadOrder };

// BadOrder: N outside 2..25 (an empty file reads N = 0).
// Throws FileError when the file cannot be opened or read, and
// NumericInputError for an N or a value that is not a number of its kind
// (a value beyond the Extended range included).
LoadResult LoadEquationFile(const std::filesystem::path& path, EquationState& state);

// The same reading over bytes in memory, or over any source of bytes.
LoadResult ReadEquationData(std::string_view bytes, EquationState& state);
LoadResult ReadEquationData(ByteSource& source, EquationState& state);

} // namespace kovrin
