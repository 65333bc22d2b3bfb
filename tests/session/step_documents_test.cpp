/*
 * Checks the elimination steps and the documents written from them, as text, HTML, JSON and LaTeX,
 * in exact and in 80-bit arithmetic. Small systems built here pass through ComputeSteps, which
 * yields a shared record, and TextsOf, which reads that record in a display form; StepsOf goes
 * from a system to such texts in one call. The tests then compare whole documents, search them for
 * fragments or parse them. One LaTeX test also runs pdflatex and is skipped where that is not
 * installed.
 */
#include "session/session_steps.h"
#include "session/step_documents.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <stop_token>
#include <string>
#include <variant>
#include <vector>

namespace kovrin {
namespace {

// Each of the n rows holds its n coefficients and then its constant. A row with fewer than n + 1
// values would be read past its end.
EquationState SystemOf(const std::vector<std::vector<Extended>>& augmented) {
    EquationState state;
    state.FRowCount = static_cast<int>(augmented.size());
    for (int i = 1; i <= state.FRowCount; ++i) {
        for (int j = 1; j <= state.FRowCount + 1; ++j) {
            // A counts rows and columns from 1, the vectors from 0; column n + 1 is the constant.
            state.A(i, j) = augmented[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
        }
    }
    return state;
}

// Seeded with n, so calls with the same n give the same system and a failure can be repeated.
// Coefficients and constants are whole numbers from -9 to 9, both included.
EquationState RandomSystem(int n) {
    std::mt19937 generator(static_cast<unsigned>(n));
    std::uniform_int_distribution<int> value(-9, 9);
    EquationState state;
    state.FRowCount = n;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            state.A(i, j) = value(generator);
        }
    }
    return state;
}

// The first flag asks for exact arithmetic, the second for fractions; the rest is the number
// format. For one and the same cell this form gives -3/13 and ExactAutomatic -0.230769.
const StepsForm Fractions{true, true, {FloatFormat::General, 6, 2, {'.', ','}}};
const StepsForm ExactAutomatic{true, false, {FloatFormat::General, 6, 2, {'.', ','}}};
const StepsForm FloatAutomatic{false, false, {FloatFormat::General, 6, 2, {'.', ','}}};
// Writes 2 as 2,00000E+00: six digits, a decimal comma and two exponent digits.
const StepsForm FloatCommaExponent{false, false, {FloatFormat::Exponent, 6, 2, {',', '.'}}};

// The 0 in the first place forces a row exchange before column 1 can be cleared: the exact run
// takes row 2, the 80-bit run row 3.
const EquationState Textbook = SystemOf({{0, 2, 1, 3}, {1, 1, 1, 6}, {2, 1, 0, 4}});
const EquationState PivotMinusOne = SystemOf({{-1, 2, 3}, {4, 5, 6}});
// Row 2 is twice row 1, so only columns 1 and 2 get a pivot and column 3 is left without one.
const EquationState Singular = SystemOf({{1, 2, 3, 1}, {2, 4, 6, 2}, {1, 1, 1, 1}});

std::vector<std::string> Operations(const StepTexts& steps) {
    std::vector<std::string> operations;
    // Operations count from 1, because step 0 is the start matrix, as Cell(0, 1, 3) reads it
    // further on.
    for (int s = 1; s <= steps.StepCount(); ++s) {
        operations.push_back(OperationNotation(steps.Operation(s), PlainNotation()));
    }
    return operations;
}

TEST(StepNotation, WrittenAsByHand) {
    // The sign of a factor goes into the operator, so taking away -2 times row 2 reads R1 + 2 R2.
    // A negative divisor keeps its sign and gets brackets.
    EXPECT_EQ(
        Operations(*StepsOf(PivotMinusOne, Fractions)),
        (std::vector<std::string>{"R1 <- R1 / (-1)", "R2 <- R2 - 4 R1", "R2 <- R2 / 13", "R1 <- R1 + 2 R2"}));
    // Operations that change nothing do not appear. After the exchange row 1 already has the pivot
    // 1 and row 2 a 0 in column 1, so the next one is R3 <- R3 - 2 R1.
    EXPECT_EQ(Operations(*StepsOf(Textbook, Fractions)),
              (std::vector<std::string>{"R1 <-> R2", "R3 <- R3 - 2 R1", "R2 <- R2 / 2", "R1 <- R1 - R2",
                                        "R3 <- R3 + R2", "R3 <- R3 / (-3/2)", "R1 <- R1 - (1/2) R3",
                                        "R2 <- R2 - (1/2) R3"}));
}

// The padding is part of the expected text: within each matrix a column is as wide as its widest
// cell and aligned to the right.
TEST(StepsAsText, FullViewShowsEveryOperationWithItsMatrix) {
    EXPECT_EQ(StepsAsText(*StepsOf(PivotMinusOne, Fractions), {false, false, Language::English}),
              "Gauss-Jordan elimination in exact arithmetic\n"
              "\nStart\n"
              "  -1  2 | 3\n"
              "   4  5 | 6\n"
              "\nR1 <- R1 / (-1)\n"
              "  1  -2 | -3\n"
              "  4   5 |  6\n"
              "\nR2 <- R2 - 4 R1\n"
              "  1  -2 | -3\n"
              "  0  13 | 18\n"
              "\nR2 <- R2 / 13\n"
              "  1  -2 |    -3\n"
              "  0   1 | 18/13\n"
              "\nR1 <- R1 + 2 R2\n"
              "  1  0 | -3/13\n"
              "  0  1 | 18/13\n");
}

// The view's flags are compact and identity, in that order. The columns behind the second bar
// start as the identity, undergo the same operations and end as the inverse, here -5/13 2/13 and
// 4/13 1/13.
TEST(StepsAsText, CompactViewGroupsAColumnsOperationsWithTheIdentity) {
    EXPECT_EQ(StepsAsText(*StepsOf(PivotMinusOne, Fractions), {true, true, Language::Dutch}),
              "Gauss-Jordan eliminatie in exacte rekenkunde\n"
              "\nBegin\n"
              "  -1  2 | 3 | 1  0\n"
              "   4  5 | 6 | 0  1\n"
              "\nR1 <- R1 / (-1)\nR2 <- R2 - 4 R1\n"
              "  1  -2 | -3 | -1  0\n"
              "  0  13 | 18 |  4  1\n"
              "\nR2 <- R2 / 13\nR1 <- R1 + 2 R2\n"
              "  1  0 | -3/13 | -5/13  2/13\n"
              "  0  1 | 18/13 |  4/13  1/13\n");
}

TEST(StepsOf, ShowTheDisplayFormInForce) {
    // Cell takes the step, the row and the column: this is the constant of row 1 after the fourth
    // operation, -3 + 2 * 18/13 = -3/13.
    EXPECT_EQ(StepsOf(PivotMinusOne, ExactAutomatic)->Cell(4, 1, 3), "-0.230769");
    EXPECT_EQ(StepsOf(PivotMinusOne, Fractions)->Cell(4, 1, 3), "-3/13");
    // 80-bit steps: a fraction stands for the decimal a stored value stands for.
    EquationState tenth = PivotMinusOne;
    tenth.A(1, 3) = 0.1L;
    const StepsForm floatFractions{false, true, Fractions.Form};
    EXPECT_EQ(StepsOf(tenth, floatFractions)->Cell(0, 1, 3), "1/10");
    EXPECT_EQ(StepsOf(tenth, FloatAutomatic)->Cell(0, 1, 3), "0.1");
}

// One elimination, texts in any form over it: each reads the shared record,
// which lives as long as any of them.
TEST(ComputeSteps, TextsOfEveryFormReadTheOneComputation) {
    std::unique_ptr<StepTexts> decimals;
    std::unique_ptr<StepTexts> fractions;
    // Watches the record without owning it, so it does not add to use_count.
    std::weak_ptr<const StepRecord<Quotient>> record;
    {
        const std::optional<ComputedSteps> computed = ComputeSteps(PivotMinusOne, true);
        // Has to stop the test here: reading an empty optional is undefined, and std::get throws
        // when the variant holds another type.
        ASSERT_TRUE(computed && computed->Exact());
        record = std::get<std::shared_ptr<const StepRecord<Quotient>>>(computed->Record);
        decimals = TextsOf(*computed, ExactAutomatic);
        fractions = TextsOf(*computed, Fractions);
        // The owners are computed and the two texts. computed ends at the brace below, so
        // resetting fractions leaves one owner and resetting decimals none.
        EXPECT_EQ(record.use_count(), 3);
    }
    EXPECT_EQ(decimals->Cell(4, 1, 3), "-0.230769");
    EXPECT_EQ(fractions->Cell(4, 1, 3), "-3/13");
    EXPECT_EQ(Operations(*fractions), Operations(*StepsOf(PivotMinusOne, Fractions)));
    fractions.reset();
    EXPECT_EQ(record.use_count(), 1);
    decimals.reset();
    EXPECT_TRUE(record.expired());
}

TEST(ComputeSteps, TheArithmeticIsTheComputationsNotTheForms) {
    const std::optional<ComputedSteps> rounded = ComputeSteps(Textbook, false);
    ASSERT_TRUE(rounded);
    EXPECT_FALSE(rounded->Exact());
    // The 80-bit run exchanges rows 1 and 3 first (2 is the largest candidate).
    const auto steps = TextsOf(*rounded, Fractions);
    // The form passed in asks for exact arithmetic, yet the texts report what the computation was:
    // a form cannot make rounded steps exact.
    EXPECT_FALSE(steps->Exact());
    EXPECT_EQ(Operations(*steps).front(), "R1 <-> R3");
}

TEST(ComputeSteps, AStopRequestedBeforeGivesNoSteps) {
    std::stop_source stop;
    stop.request_stop();
    // The stop is requested before the call, so the result does not depend on timing. In both
    // arithmetics it must be an empty optional and not a part of the steps.
    EXPECT_FALSE(ComputeSteps(RandomSystem(25), true, stop.get_token()));
    EXPECT_FALSE(ComputeSteps(RandomSystem(25), false, stop.get_token()));
    EXPECT_TRUE(ComputeSteps(Textbook, true, std::stop_source().get_token()));
}

struct EndingCase {
    // Becomes part of the test's name, so it may hold no spaces and must differ from the other
    // cases.
    std::string Name;
    EquationState State;
    Language TextLanguage;
    std::string Ending;
};

class StepsEndingText : public testing::TestWithParam<EndingCase> {};

TEST_P(StepsEndingText, SaysWhereTheRunStopped) {
    const auto steps = StepsOf(GetParam().State, FloatAutomatic);
    EXPECT_EQ(StepsEnding(*steps, GetParam().TextLanguage), GetParam().Ending);
    const std::string text = StepsAsText(*steps, {false, false, GetParam().TextLanguage});
    // The extra 1 is the newline: the text must close with the ending and one newline. For the
    // solved case, whose ending is empty, this only asks that the last character is a newline.
    EXPECT_EQ(text.substr(text.size() - GetParam().Ending.size() - 1), GetParam().Ending + "\n");
}

// Dividing row 1 by its pivot 1e-4000 turns 1e4000 into 1e8000, beyond the 80-bit limit near
// 1.19e4932. The first element of row 2 is smaller, row 1 stays the pivot row, and the message
// names row 1, column 2.
EquationState Overflowing() {
    EquationState state = SystemOf({{1, 1, 0}, {1, 1, 0}});
    state.A(1, 1) = 1e-4000L;
    state.A(2, 1) = 1e-4001L;
    state.A(1, 2) = 1e4000L;
    return state;
}

// Each row divided by its own pivot stays in range; only the product of the pivots, 1e4000 *
// 1e4000 = 1e8000, overflows, at column 2.
EquationState DeterminantOverflowing() {
    EquationState state = SystemOf({{1, 0, 0}, {0, 1, 0}});
    state.A(1, 1) = 1e4000L;
    state.A(2, 2) = 1e4000L;
    return state;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StepsEndingText,
    testing::Values(EndingCase{"Solved", PivotMinusOne, Language::English, ""},
                    EndingCase{"NoPivot", Singular, Language::English,
                               "No pivot in column 3: the system has no unique solution"},
                    EndingCase{"NoPivotDutch", Singular, Language::Dutch,
                               "Geen spil in kolom 3: het stelsel heeft geen eenduidige oplossing"},
                    EndingCase{
                        "Overflow", Overflowing(), Language::English,
                        "Floating point overflow in row 1, column 2 while column 1 was being eliminated"},
                    EndingCase{"DeterminantOverflow", DeterminantOverflowing(), Language::English,
                               "Floating point overflow in the determinant at column 2"}),
    [](const testing::TestParamInfo<EndingCase>& param) { return param.param.Name; });

// Exact steps go on to the reduced row echelon form and end with the answer
// in words, in every document.
struct AnswerCase {
    std::string Name;
    EquationState State;
    Language TextLanguage;
    std::string Answer;
};

class ExactStepsAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(ExactStepsAnswer, EndsInWords) {
    const AnswerCase& c = GetParam();
    const auto steps = StepsOf(c.State, Fractions);
    EXPECT_EQ(StepsEnding(*steps, c.TextLanguage), c.Answer);
    const StepView view{false, false, c.TextLanguage};
    const std::string text = StepsAsText(*steps, view);
    EXPECT_EQ(text.substr(text.size() - c.Answer.size() - 1), c.Answer + "\n");
    EXPECT_NE(StepsAsHtml(*steps, view).find(c.Answer), std::string::npos);
    // The HTML must hold the whole answer, but in the LaTeX only its first two characters are
    // looked for, such as X3 or Ro.
    EXPECT_NE(StepsAsLatex(*steps, view).find(c.Answer.substr(0, 2)), std::string::npos);
}

const EquationState OneToNine = SystemOf({{1, 2, 3, 1}, {4, 5, 6, 2}, {7, 8, 9, 3}});
// Differs from OneToNine in the last constant: R1 - 2 R2 + R3 now leaves 1 - 4 + 4 = 1 beside a
// row of zeros, which reads 0 = 1.
const EquationState OneToNineNone = SystemOf({{1, 2, 3, 1}, {4, 5, 6, 2}, {7, 8, 9, 4}});
// Column 2 is twice column 1, so clearing column 1 leaves no pivot in it. The exact run has to go
// on to column 3 with row 2, which gives X3 = 1.
const EquationState MiddleFree = SystemOf({{1, 2, 1, 1}, {2, 4, 3, 3}, {1, 2, 2, 2}});

INSTANTIATE_TEST_SUITE_P(
    Runs, ExactStepsAnswer,
    testing::Values(
        AnswerCase{"Infinite", OneToNine, Language::English, "X3 is free: X1 = -1/3 + X3, X2 = 2/3 - 2 X3"},
        AnswerCase{"InfiniteDutch", OneToNine, Language::Dutch,
                   "X3 is vrij: X1 = -1/3 + X3, X2 = 2/3 - 2 X3"},
        AnswerCase{"MiddleColumnPassedOver", MiddleFree, Language::English, "X2 is free: X1 = -2 X2, X3 = 1"},
        AnswerCase{"None", OneToNineNone, Language::English, "Row 3 reads 0 = 1: no solution"},
        AnswerCase{"NoneDutch", OneToNineNone, Language::Dutch, "Rij 3 luidt 0 = 1: geen oplossing"},
        AnswerCase{"AllFree", SystemOf({{0, 0, 0}, {0, 0, 0}}), Language::English, "X1, X2 are free"}),
    [](const testing::TestParamInfo<AnswerCase>& param) { return param.param.Name; });

// --- HTML ---

struct HtmlShape {
    int Tables = 0;
    int Pivots = 0;
    int ChangedRows = 0;
};

// Reads the HTML as XML, so an unclosed tag or an undeclared entity fails. The counts are added to
// shape without a reset, so each document needs a fresh HtmlShape.
testing::AssertionResult WellFormed(const std::string& html, HtmlShape& shape) {
    QXmlStreamReader reader(QByteArray::fromStdString(html));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString classes = reader.attributes().value(QStringLiteral("class")).toString();
            shape.Tables += reader.name() == QStringLiteral("table") ? 1 : 0;
            // A cell may carry other classes beside pivot, whereas a changed row must have changed
            // as its whole class attribute.
            shape.Pivots += classes.contains(QStringLiteral("pivot")) ? 1 : 0;
            shape.ChangedRows += classes == QStringLiteral("changed") ? 1 : 0;
        }
    }
    // atEnd also turns true on an error, so the loop ends either way and the cause has to be asked
    // for afterwards.
    if (reader.hasError()) {
        return testing::AssertionFailure()
               << reader.errorString().toStdString() << " at line " << reader.lineNumber();
    }
    return testing::AssertionSuccess();
}

TEST(StepsAsHtml, IsWellFormedWithOneTablePerMatrix) {
    const auto steps = StepsOf(RandomSystem(25), Fractions);
    HtmlShape full;
    ASSERT_TRUE(WellFormed(StepsAsHtml(*steps, {false, true, Language::English}), full));
    // One table for the start matrix and one after each operation. The start matrix has no pivot
    // marked, so the pivots number one fewer.
    EXPECT_EQ(full.Tables, steps->StepCount() + 1);
    EXPECT_EQ(full.Pivots, steps->StepCount());
    HtmlShape compact;
    ASSERT_TRUE(WellFormed(StepsAsHtml(*steps, {true, false, Language::Dutch}), compact));
    // The compact view has one matrix for each of the 25 columns, plus the start matrix. This
    // relies on the random system having a pivot in each column.
    EXPECT_EQ(compact.Tables, 26);
    EXPECT_EQ(compact.Pivots, 25);
}

TEST(StepsAsHtml, MarksThePivotAndTheChangedRowsAndEscapesTheEnding) {
    HtmlShape shape;
    const std::string html =
        StepsAsHtml(*StepsOf(Singular, FloatAutomatic), {false, false, Language::English});
    ASSERT_TRUE(WellFormed(html, shape));
    EXPECT_EQ(shape.ChangedRows, 6); // four row changes and one exchange of two rows
    EXPECT_NE(html.find("<p class=\"ending\">No pivot in column 3"), std::string::npos);
    EXPECT_NE(html.find("R<sub>2</sub> \u2190 R<sub>2</sub> \u2212 2 R<sub>1</sub>"), std::string::npos);
}

// --- JSON ---

QJsonObject JsonOf(const EquationState& state, const StepsForm& form) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(StepsAsJson(*StepsOf(state, form))), &error);
    // EXPECT, because googletest's ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

TEST(StepsAsJson, NamesEachOperationWithTheMatrixAfterIt) {
    const QJsonObject json = JsonOf(Textbook, Fractions);
    EXPECT_EQ(json[QStringLiteral("order")].toInt(), 3);
    EXPECT_TRUE(json[QStringLiteral("exact")].toBool());
    EXPECT_EQ(json[QStringLiteral("result")].toString(), QStringLiteral("solved"));
    const QJsonArray steps = json[QStringLiteral("steps")].toArray();
    // Stops on another count, since the lines below index up to steps[7].
    ASSERT_EQ(steps.size(), 8);
    // QJsonObject keeps its keys sorted, so matrix, op and rows come in this order however the
    // document wrote them.
    EXPECT_EQ(
        QJsonDocument(steps[0].toObject()).toJson(QJsonDocument::Compact),
        R"({"matrix":[["1","1","1","6"],["0","2","1","3"],["2","1","0","4"]],"op":"swap","rows":[1,2]})");
    const QJsonObject add = steps[1].toObject();
    EXPECT_EQ(add[QStringLiteral("op")].toString(), QStringLiteral("add"));
    EXPECT_EQ(add[QStringLiteral("row")].toInt(), 3);
    EXPECT_EQ(add[QStringLiteral("from")].toInt(), 1);
    // R3 <- R3 - 2 R1 is told as adding -2 times row 1: the sign sits in times, and op stays add.
    EXPECT_EQ(add[QStringLiteral("times")].toString(), QStringLiteral("-2"));
    const QJsonObject scale = steps[5].toObject();
    EXPECT_EQ(scale[QStringLiteral("op")].toString(), QStringLiteral("scale"));
    // The divisor, as in R3 / (-3/2), and not the factor -2/3 that has the same effect.
    EXPECT_EQ(scale[QStringLiteral("by")].toString(), QStringLiteral("-3/2"));
    const QJsonArray last = steps[7].toObject()[QStringLiteral("matrix")].toArray();
    // Row 3, last column, counted from 0: X3 = (-13/2) / (-3/2) = 13/3.
    EXPECT_EQ(last[2].toArray()[3].toString(), QStringLiteral("13/3"));
}

TEST(StepsAsJson, EightyBitStepsUseTheDisplayForm) {
    const QJsonObject json = JsonOf(Singular, FloatCommaExponent);
    EXPECT_FALSE(json[QStringLiteral("exact")].toBool());
    EXPECT_EQ(json[QStringLiteral("result")].toString(), QStringLiteral("no pivot"));
    EXPECT_EQ(json[QStringLiteral("column")].toInt(), 3);
    // Cells are strings, so a decimal comma leaves the JSON valid.
    EXPECT_EQ(json[QStringLiteral("start")].toArray()[0].toArray()[1].toString(),
              QStringLiteral("2,00000E+00"));
}

TEST(StepsAsJson, ExactStepsOfASingularSystemGiveTheAnswer) {
    const QJsonObject json = JsonOf(OneToNineNone, Fractions);
    EXPECT_EQ(json[QStringLiteral("result")].toString(), QStringLiteral("none"));
    EXPECT_EQ(json[QStringLiteral("answer")].toString(), QStringLiteral("Row 3 reads 0 = 1: no solution"));
    const QJsonObject infinite = JsonOf(OneToNine, Fractions);
    EXPECT_EQ(infinite[QStringLiteral("result")].toString(), QStringLiteral("infinite"));
    EXPECT_EQ(infinite[QStringLiteral("answer")].toString(),
              QStringLiteral("X3 is free: X1 = -1/3 + X3, X2 = 2/3 - 2 X3"));
}

// --- LaTeX ---

class StepsAsLatexCompiles : public testing::TestWithParam<int> {};

TEST_P(StepsAsLatexCompiles, WithPdflatex) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) {
        GTEST_SKIP() << "pdflatex is not installed (Debian: texlive-latex-base, texlive-latex-recommended)";
    }
    std::string tex;
    switch (GetParam()) {
    case 0:
        tex = StepsAsLatex(*StepsOf(Textbook, Fractions), {false, true, Language::English});
        break;
    case 1:
        // With the identity, nine unknowns give 9 + 1 + 9 = 19 columns, the widest matrix of the
        // three documents.
        tex = StepsAsLatex(*StepsOf(RandomSystem(9), Fractions), {true, true, Language::Dutch});
        break;
    default:
        tex = StepsAsLatex(*StepsOf(Singular, FloatCommaExponent), {false, false, Language::English});
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("steps.tex")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(tex));
    // Closing flushes the text, so pdflatex reads the whole file.
    file.close();
    QProcess run;
    // pdflatex writes steps.pdf and its log into the working directory, so they land in the
    // temporary folder and are removed with it.
    run.setWorkingDirectory(folder.path());
    // In nonstopmode an error does not leave pdflatex waiting for input until the timeout, and
    // with halt-on-error the first one ends the run with a nonzero exit code.
    run.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                         QStringLiteral("steps.tex")});
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString() << "\n" << tex;
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("steps.pdf"))));
}

std::string DocumentName(const testing::TestParamInfo<int>& param) {
    static const char* const names[] = {"TextbookFractions", "CompactWithIdentityDutch",
                                        "EightyBitDecimalComma"};
    // The parameter is the index, so these names, the switch in the test and the values 0 to 2
    // must keep the same order and number.
    return names[param.param];
}

INSTANTIATE_TEST_SUITE_P(Documents, StepsAsLatexCompiles, testing::Values(0, 1, 2), DocumentName);

TEST(StepsAsLatex, WritesFractionsAndArrowLabels) {
    const std::string tex = StepsAsLatex(*StepsOf(Textbook, Fractions), {false, false, Language::English});
    EXPECT_NE(tex.find("\\xrightarrow{R_{3} \\leftarrow R_{3} / \\left(-\\frac{3}{2}\\right)}"),
              std::string::npos);
    EXPECT_NE(tex.find("\\frac{13}{3}"), std::string::npos);
    // \xrightarrow comes from amsmath, so the document would not compile without it.
    EXPECT_NE(tex.find("\\usepackage{amsmath}"), std::string::npos);
}

// [A | b] and [A | b | I] are bracketed arrays whose rules part A, b and I,
// as the text and HTML forms show them.
TEST(StepsAsLatex, RulesOffTheConstantsAndTheIdentity) {
    struct Case {
        const char* Name;
        bool Identity;
        const char* Columns;
    };
    // For three unknowns the columns are rrr for A, r for b and rrr for I, with a bar where a rule
    // stands.
    for (const Case& c : {Case{"WithoutIdentity", false, "\\begin{array}{rrr|r}"},
                          Case{"WithIdentity", true, "\\begin{array}{rrr|r|rrr}"}}) {
        SCOPED_TRACE(c.Name);
        const std::string tex =
            StepsAsLatex(*StepsOf(Textbook, Fractions), {false, c.Identity, Language::English});
        EXPECT_NE(tex.find(std::string("\\left[") + c.Columns), std::string::npos) << tex;
        EXPECT_NE(tex.find("\\end{array}\\right]"), std::string::npos);
        // The bmatrix environment takes no column specification, so it could not draw these rules.
        EXPECT_EQ(tex.find("bmatrix"), std::string::npos);
    }
}

} // namespace
} // namespace kovrin
