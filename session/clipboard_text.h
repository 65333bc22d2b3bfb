#pragma once
// The text form of grid cells on the clipboard, both ways: what a spreadsheet
// puts there is split into rows of values, and cells go out as tab-separated
// rows that a spreadsheet or another program reads as numbers.
//
// Nothing here parses a number: the values stay texts, so the caller reads
// each by the entry rule and may refuse the whole block. Nothing throws
// except std::bad_alloc.

#include "core/extended.h"
#include "core/quotient.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kovrin {

// Rows of values, the first row first; rows may differ in length.
using TextBlock = QList<QStringList>;

// Splits at line ends (CR LF, LF or CR; one final line end is dropped, so a
// copied cell with its line end is one value) and, within a row, at tabs and
// semicolons, and at commas when decimalSeparator is the point. Blanks around
// a value are dropped. An empty text gives an empty block; a non-empty one
// gives at least one row of at least one value, which may be empty.
TextBlock SplitClipboardText(const QString& text, char decimalSeparator);

// Values joined by tabs, each row ended by a line end; a block of a single
// value is that value alone, as a spreadsheet copies one cell.
QString JoinClipboardText(const TextBlock& rows);

// A cell's shown text as it goes out: without the blank that stands for the
// sign of a positive number, and without blanks a user typed around it.
QString CopiedText(const QString& shown);

// The value for another program to read: 18 significant digits in the
// exponent form with a point, a minus sign only for negative values
// ("-1.25000000000000000E+03").
QString FullPrecisionText(Extended value);
// The same for an exact value: its correctly rounded 18 digits.
QString FullPrecisionText(const Quotient& value);

} // namespace kovrin
