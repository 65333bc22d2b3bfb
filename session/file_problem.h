#pragma once
// Why a data file could not be taken as a system, said so that the user can
// find the place: which file, which value (the order, the coefficient in row
// i, column j, or the constant of row i), what stood there and why it was
// refused (no number, or a number beyond the range the program holds), or
// that the file was empty or gave an order outside 2..25. Both the window and
// the command line tell it in the language asked for. Never throws except
// std::bad_alloc.

#include "files/equation_file.h"
#include "files/file_error.h"
#include "texts/texts.h"

#include <QString>

namespace kovrin {

struct FileProblem {
    enum class Kind { Order, NotANumber, OutOfRange };
    Kind What = Kind::Order;
    QString Path;     // the file's full path
    int Order = 0;    // Kind::Order: the order read, 0 for an empty file
    int Position = 0; // 0 the order, k the k-th value in file order
    int Rows = 0;     // the order the values belong to
    QString Token;    // what stood there
};

// The problem of a file that gave a bad order.
FileProblem BadOrderProblem(const QString& path, const ValueCount& count);
// The problem of a value or an order that is no number of its kind.
FileProblem NumberProblem(const QString& path, const NumericInputError& error);

QString FileProblemText(Language language, const FileProblem& problem);

} // namespace kovrin
