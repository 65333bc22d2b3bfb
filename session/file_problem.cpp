/*
 * Turns a refused order or value into a FileProblem, and that into a sentence in the chosen
 * language. The two builders only record facts; FileProblemText picks the text by kind and has
 * Place convert a value's position to its row and column.
 */
#include "session/file_problem.h"

#include "session/counted_texts.h"

namespace kovrin {

FileProblem BadOrderProblem(const QString& path, const ValueCount& count) {
    FileProblem problem;
    problem.Path = path;
    problem.Order = count.Order;
    return problem;
}

FileProblem NumberProblem(const QString& path, const NumericInputError& error) {
    FileProblem problem;
    problem.What = error.OutOfRange() ? FileProblem::Kind::OutOfRange : FileProblem::Kind::NotANumber;
    problem.Path = path;
    problem.Position = error.Position();
    problem.Rows = error.Rows();
    problem.Token = QString::fromStdString(error.Token());
    return problem;
}

namespace {

// Where a value stood: the coefficients row by row, then the constants.
QString Place(Language language, const FileProblem& problem) {
    // Position 0 is the order itself; without a positive row count the division below would have
    // no meaning.
    if (problem.Position <= 0 || problem.Rows <= 0) {
        return CatalogueText(language, TextId::FilePlaceOrder);
    }
    // For n = 3, position 5 gives index 4: row 4 / 3 + 1 = 2, column 4 % 3 + 1 = 2. Position 11
    // gives index 10, past the nine coefficients: constant 10 - 9 + 1 = 2.
    const int index = problem.Position - 1;
    const int n = problem.Rows;
    if (index < n * n) {
        return CatalogueText(language, TextId::FilePlaceCoefficient).arg(index / n + 1).arg(index % n + 1);
    }
    return CatalogueText(language, TextId::FilePlaceConstant).arg(index - n * n + 1);
}

} // namespace

QString FileProblemText(Language language, const FileProblem& problem) {
    switch (problem.What) {
    case FileProblem::Kind::Order:
        if (problem.Order == 0) {
            return CatalogueText(language, TextId::FileEmpty).arg(problem.Path);
        }
        return CatalogueText(language, TextId::FileBadOrder).arg(problem.Path).arg(problem.Order);
    case FileProblem::Kind::NotANumber:
        // One call fills all three places in a single pass, so a "%1" inside the path or token
        // stays as it is.
        return CatalogueText(language, TextId::FileNotANumber)
            .arg(problem.Path, Place(language, problem), problem.Token);
    case FileProblem::Kind::OutOfRange:
        return CatalogueText(language, TextId::FileOutOfRange)
            .arg(problem.Path, Place(language, problem), problem.Token);
    }
    return {};
}

} // namespace kovrin
