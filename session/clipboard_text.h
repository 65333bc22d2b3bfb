#pragma once
// The text form of grid cells on the clipboard, both ways: what a spreadsheet
// puts there is split into rows of values, and cells go out as tab-separated
// rows that a spreadsheet or another program reads as numbers.
//
// Nothing here parses a number: the values stay texts, so the caller reads
// each by the entry rule and may refuse the whole block. Nothing throws
// except std::bad_alloc.

#include "core/equation_state.h"
#include "core/extended.h"
#include "core/quotient.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kovrin {

// Rows of values, the first row first; rows may differ in length.
using TextBlock = QList<QStringList>;

// Splits at line ends (CR LF, LF or CR; one final line end is dropped, so a
// copied cell with its line end is one value) and, within a row, at tabs and
// semicolons. A comma splits too, but only in plain comma-separated text: no
// tab and no semicolon anywhere and the point as decimalSeparator; otherwise
// it stays in the value (a decimal or thousands separator of another locale,
// which the entry rule then judges). Blanks around a value are dropped. An
// empty text gives an empty block; a non-empty one gives at least one row of
// at least one value, which may be empty.
TextBlock SplitClipboardText(const QString& text, char decimalSeparator);

// Values joined by tabs, each row ended by a line end; a block of a single
// value is that value alone, as a spreadsheet copies one cell.
QString JoinClipboardText(const TextBlock& rows);

// A cell's shown text as it goes out: without the blank that stands for the
// sign of a positive number, and without blanks a user typed around it.
QString CopiedText(const QString& shown);

// The value for another program to read back in the same locale: 18
// significant digits in the exponent form with decimalSeparator, a minus sign
// only for negative values and negative zero ("-1.25000000000000000E+03",
// "-1,25000000000000000E+03").
QString FullPrecisionText(Extended value, char decimalSeparator);

// The same rows as an HTML table, one cell per value (the values escaped),
// which spreadsheets paste as cells without asking how to split them.
QString HtmlTable(const TextBlock& rows);

// Copies between KOVRIN windows go exact, beside the text for other programs,
// under a MIME type of the program's own. Its data is UTF-8 text: each row of
// the block ended by a line feed, the values of a row separated by tabs, each
// value as the entry rule reads it back exactly with the point as the decimal
// mark ("1/3", "0.1000000000000000000001", "-1.5E-600", "-0"); the point
// appears in no other role, whatever the separators of the window that wrote
// it. A block has at least one row; an empty value is a cell without one.
inline constexpr const char* ExactValuesMime = "application/x-kovrin-values";
QByteArray ExactValuesData(const TextBlock& rows);
// The block back; empty for empty data.
TextBlock ExactValuesBlock(const QByteArray& data);
// One value of that data as typed in a window with decimalSeparator, where
// a single value goes into the cell editor.
QString ExactValueTyped(const QString& value, char decimalSeparator);

// The N x (N+1) coefficients and constants of the state's order, row by row,
// each at full precision: pasted back at the first cell it gives the system
// again.
TextBlock SystemBlock(const EquationState& state, char decimalSeparator);
// The same for an exact value: its correctly rounded 18 digits.
QString FullPrecisionText(const Quotient& value, char decimalSeparator);

} // namespace kovrin
