// kovrin --steps FILE: the options it takes, the document it prints and the
// errors it reports.

#include "tests/support/window_fixture.h"

#include "session/steps_command.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using namespace kovrin;
using namespace kovrin::test;

// Checks the steps command in two stages: parsing a command line into a StepsCommand, then running
// such a command. The data-driven slots feed rows of options through CommandLine and
// ParseStepsCommand and compare the parsed fields or the error text. The last two slots put a data
// file in a temporary folder, run the command through Run, and compare the exit code and the bytes
// of the two streams. The metatype declaration lets StepsOutput be a column of a test table.
Q_DECLARE_METATYPE(kovrin::StepsOutput)

class StepsCommandTest : public QObject {
    Q_OBJECT

private slots:
    void takesTheOptions_data();
    void takesTheOptions();
    void refusesValuesItCannotTake_data();
    void refusesValuesItCannotTake();
    void ignoresArgumentsWithoutSteps();
    void printsTheDocument();
    void reportsAFileItCannotRead();
};

void StepsCommandTest::takesTheOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<StepsOutput>("output");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<bool>("fraction");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<char>("decimal");

    // The format travels through the table as an int, so FloatFormat needs no metatype of its own;
    // takesTheOptions casts the parsed value the same way.
    const int general = static_cast<int>(FloatFormat::General);
    QTest::newRow("defaults") << QStringList{} << StepsOutput::Text << true << false << general << 6 << 2
                              << '.';
    QTest::newRow("json fraction") << QStringList{"--output", "json", "--form", "fraction"}
                                   << StepsOutput::Json << true << true << general << 6 << 2 << '.';
    // No --digits is given here, yet 4 is expected instead of the 2 of the other forms: the form
    // itself changes the default. The precision stays at 6.
    QTest::newRow("fixed has four decimals")
        << QStringList{"--form", "fixed", "--output", "latex"} << StepsOutput::Latex << true << false
        << static_cast<int>(FloatFormat::Number) << 6 << 4 << '.';
    QTest::newRow("80-bit exponent, comma, precision as given")
        << QStringList{"--no-exact", "--form", "exponent",        "--precision", "18",
                       "--digits",   "3",      "--decimal-comma", "--output",    "html"}
        << StepsOutput::Html << false << false << static_cast<int>(FloatFormat::Exponent) << 18 << 3 << ',';
}

void StepsCommandTest::takesTheOptions() {
    QFETCH(QStringList, options);
    QString error;
    // The row's options follow the file name, so "system.dat" stays the value of --steps whatever
    // the row adds.
    const auto command =
        ParseStepsCommand(CommandLine(QStringList{"kovrin", "--steps", "system.dat"} + options), error);
    QVERIFY(command);
    // The empty error has to be checked as well as the result, because a refused value also gives
    // a command.
    QCOMPARE(error, QString());
    QCOMPARE(command->File, QStringLiteral("system.dat"));
    QTEST(command->Output, "output");
    QTEST(command->Form.Exact, "exact");
    QTEST(command->Form.Fraction, "fraction");
    QTEST(static_cast<int>(command->Form.Form.Format), "format");
    QTEST(command->Form.Form.Precision, "precision");
    QTEST(command->Form.Form.Digits, "digits");
    QTEST(command->Form.Form.Marks.Decimal, "decimal");
}

void StepsCommandTest::refusesValuesItCannotTake_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");
    QTest::newRow("output") << QStringList{"--output", "pdf"} << "unknown output \"pdf\"";
    QTest::newRow("form") << QStringList{"--form", "roman"} << "unknown form \"roman\"";
    QTest::newRow("precision") << QStringList{"--precision", "six"} << "the precision is no whole number";
    QTest::newRow("digits") << QStringList{"--digits", "x"} << "the digits are no whole number";
}

void StepsCommandTest::refusesValuesItCannotTake() {
    QFETCH(QStringList, options);
    QString error;
    // A refused value does not make the result empty. A caller learns of it from the error text
    // alone, so testing the result is not enough.
    QVERIFY(ParseStepsCommand(CommandLine(QStringList{"kovrin", "--steps", "system.dat"} + options), error));
    QTEST(error, "error");
}

void StepsCommandTest::ignoresArgumentsWithoutSteps() {
    QString error;
    // Without --steps the result is empty, even if --output is there; the ordinary window start
    // takes that path.
    QVERIFY(!ParseStepsCommand(CommandLine({"kovrin", "system.dat", "--output", "json"}), error));
    QVERIFY(!ParseStepsCommand(CommandLine({"kovrin", "-platform", "offscreen"}), error));
}

namespace {

// What a run writes to its two streams.
struct Printed {
    // 0 after a printed document, 2 when the file cannot be read.
    int Code = 0;
    QByteArray Out;
    QByteArray Err;
};

// Takes over the stream: it is closed here, which also deletes a file made by tmpfile. The rewind
// is needed because the position stands behind the last byte written, and C requires repositioning
// between writing and reading.
QByteArray ReadBack(std::FILE* file) {
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    for (std::size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.append(buffer, static_cast<qsizetype>(n));
    }
    std::fclose(file);
    return bytes;
}

Printed Run(const StepsCommand& command) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Printed printed;
    printed.Code = RunStepsCommand(command, out, err);
    printed.Out = ReadBack(out);
    printed.Err = ReadBack(err);
    return printed;
}

} // namespace

void StepsCommandTest::printsTheDocument() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("example.dat"));
    // The fixture's example has two unknowns; the document must end with its solution, 47/34 and
    // -4/17.
    Write(file, ExampleFile());
    QString error;
    const auto command =
        ParseStepsCommand(CommandLine({"kovrin", "--steps", file, "--form", "fraction"}), error);
    QVERIFY(command);
    const Printed printed = Run(*command);
    QCOMPARE(printed.Code, 0);
    QCOMPARE(printed.Err, QByteArray());
    QVERIFY(printed.Out.startsWith("Gauss-Jordan elimination in exact arithmetic\n\nStart\n"));
    QVERIFY(printed.Out.contains("R2 <- R2 - (1/2) R1\n"));
    QVERIFY(printed.Out.endsWith("  1  0 | 47/34\n  0  1 | -4/17\n"));
}

void StepsCommandTest::reportsAFileItCannotRead() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wrong.dat"));
    // The first line is the number of rows, and 1 lies below the least of 2, so the run must fail
    // before it prints.
    Write(file, "1\r\n5\r\n6\r\n");
    // Built without the parser, so the options keep the defaults of StepsCommand.
    StepsCommand command;
    command.File = file;
    const Printed wrong = Run(command);
    QCOMPARE(wrong.Code, 2);
    QCOMPARE(wrong.Out, QByteArray());
    QCOMPARE(wrong.Err, "kovrin: The file " + file.toLocal8Bit() +
                            " gives 1 as the number of rows; a system has 2 to 25 rows.\n");
    command.File = dir.filePath(QStringLiteral("missing.dat"));
    const Printed missing = Run(command);
    QCOMPARE(missing.Code, 2);
    QCOMPARE(missing.Err,
             "kovrin: File not found: " + command.File.toLocal8Bit() + " (No such file or directory)\n");
}

QTEST_MAIN(StepsCommandTest)
#include "steps_command_test.moc"
