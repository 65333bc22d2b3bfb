#pragma once
// Messages that name a count, in the language asked for, with the noun or
// the whole sentence in its singular where the count is one ("1 row", "the
// last value was missing", Dutch "1 rij"), so that no message reads "1 rows".
// The window and the command line both take their texts from here. Never
// throws except std::bad_alloc.

#include "files/equation_file.h"
#include "texts/texts.h"

#include <QString>
#include <QStringList>

namespace kovrin {

// A catalogue text in a language, as a QString.
QString CatalogueText(Language language, TextId id);

// "1 row" / "3 rows", "1 value" / "3 values".
QString RowsText(Language language, int count);
QString ValuesText(Language language, int count);

// What the window tells after opening a file whose values were missing or
// stood beyond the system of that order: none for a whole file, else one
// message for each.
QStringList OpenedCountMessages(Language language, const ValueCount& count, int order);

// Why a pasted block did not fit: its rows and values per row against the
// room from (row, col).
QString PasteTooLargeText(Language language, int blockRows, int blockCols, int row, int col, int roomRows,
                          int roomCols);

} // namespace kovrin
