#include "session/session.h"

#include "core/condition_number.h"
#include "core/elimination.h"
#include "core/exact_text.h"
#include "files/equation_file.h"
#include "session/clipboard_text.h"
#include "session/control_rules.h"
#include "session/exact_job.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kovrin {

namespace {

// A stored decimal mark that could be read as part of a number (a digit, a
// sign, an exponent letter, a blank) or that is no character of its own (a
// byte of a longer one) would make every value shown read as another number.
bool UsableDecimalMark(char mark) {
    const auto code = static_cast<unsigned char>(mark);
    return code > ' ' && code < 0x7F && !(mark >= '0' && mark <= '9') && mark != '+' && mark != '-' &&
           mark != 'E' && mark != 'e';
}

std::filesystem::path NativePath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

// Equal and of the same sign: -0 gives other results than +0 may.
bool SameValue(Extended a, Extended b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// Enough for a day's work; each step keeps at most two systems.
constexpr int UndoLimit = 1000;

using ElementBlock = Extended[MaxOrder][MatrixColumns];

// The N x (N + 1) values of a block, row after row.
std::vector<Extended> Packed(const ElementBlock& block, int n) {
    std::vector<Extended> values;
    values.reserve(static_cast<std::size_t>(n * (n + 1)));
    for (int i = 0; i < n; ++i) {
        values.insert(values.end(), block[i], block[i] + n + 1);
    }
    return values;
}

// The block of packed values of order n, every other element +0.
void Unpack(const std::vector<Extended>& values, int n, ElementBlock& block) {
    std::fill(&block[0][0], &block[0][0] + MaxOrder * MatrixColumns, +0.0L);
    for (int i = 0; i < n; ++i) {
        std::copy_n(values.begin() + i * (n + 1), n + 1, block[i]);
    }
}

} // namespace

Session::Session(Separators regional, QObject* parent) : QObject(parent), FSeparators(regional) {
    FState.FRowCount = DefaultOrder;
    FUndo.setUndoLimit(UndoLimit);
}

int Session::MinDigits() const {
    return FDisplayMode == DisplayFixedPoint ? MinFixedPointDigits : MinExponentDigits;
}

int Session::MaxDigits() const {
    return FDisplayMode == DisplayFixedPoint ? MaxFixedPointDigits : MaxExponentDigits;
}

QString Session::Text(TextId id) const {
    const std::string_view text = Msg(TextLanguage(), id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Session::FormatValue(Extended value) const {
    return QString::fromStdString(kovrin::FormatValue(value, FFormat, FPrecision, FDigits, FSeparators));
}

void Session::ResetDigits(Changes& what) {
    const int digits = FDisplayMode == DisplayFixedPoint ? DefaultFixedPointDigits : DefaultExponentDigits;
    if (digits != FDigits) {
        FDigits = digits;
        what |= Display;
    }
}

bool Session::HintsInForce() const {
    return kovrin::HintsInForce(FHints, FToolBar);
}

void Session::FollowSeparatorItem(Changes& what) {
    const int item = SeparatorItem(FSeparators.Decimal);
    if (item != FSeparatorItem) {
        FSeparatorItem = item;
        FSeparators.Thousands = item == 1 ? '.' : ',';
        what |= Display;
    }
}

bool Session::Eliminated(Changes what) {
    what |= Input | Results;
    FEliminated = true;
    for (int i = 1; i <= FState.FRowCount; ++i) {
        for (int j = 1; j <= FState.FRowCount + 1; ++j) {
            FSolvedInput[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = FState.A(i, j);
        }
    }
    DiscardExact();
    FOverflowed = false;
    try {
        Eliminate(FState);
        FCondition = ConditionNumber(FState);
    } catch (const FloatingPointOverflow&) {
        FOverflowed = true;
    }
    const bool exactIn = StartExact();
    // Whatever a failed elimination leaves, the window shows the state as it is.
    emit Changed(what);
    if (exactIn) {
        return FExact->Regular;
    }
    if (FComputing) {
        return true;
    }
    if (FOverflowed) {
        throw FloatingPointOverflow();
    }
    return FState.FSolved;
}

bool Session::StartExact() {
    if (!FExactEnabled) {
        FRounded = ResultSource::RoundedSwitchedOff;
        return false;
    }
    if (PredictExactSeconds(FState) > ExactBudgetSeconds) {
        FRounded = ResultSource::RoundedTooCostly;
        return false;
    }
    auto job = std::make_shared<ExactJob>(++FGeneration, FState);
    QFuture<void> future = QtConcurrent::run([job] { job->Run(); });
    if (job->WaitFor(ExactWaitMs)) {
        TakeExact(job);
        return true;
    }
    FComputing = true;
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, job, watcher] {
        watcher->deleteLater();
        if (job->Generation != FGeneration || !FComputing) {
            return;
        }
        TakeExact(job);
        emit Changed(Results);
        emit ExactArrived(FExact->Regular);
    });
    watcher->setFuture(future);
    return false;
}

void Session::TakeExact(const std::shared_ptr<ExactJob>& job) {
    FComputing = false;
    FExact = std::move(job->Result);
    FGeneral = std::move(job->General);
}

void Session::DiscardExact() {
    ++FGeneration;
    FComputing = false;
    FExact.reset();
}

void Session::StopComputing() {
    if (FComputing) {
        ++FGeneration;
        FComputing = false;
        FRounded = ResultSource::RoundedInterrupted;
    }
}

void Session::SetExactEnabled(bool enabled) {
    FExactEnabled = enabled;
    if (!enabled) {
        DiscardExact();
        FRounded = ResultSource::RoundedSwitchedOff;
        emit Changed(Results);
        return;
    }
    // Rounded results of the system as it stands get their exact ones now.
    const bool exactIn = FState.FSolved && !FExact && !FComputing && !ResultsStale() && StartExact();
    emit Changed(Results);
    if (exactIn && !FExact->Regular) {
        emit ExactArrived(false);
    }
}

bool Session::HasResults() const {
    return FExact ? FExact->Regular : FState.FSolved;
}

ResultSource Session::Source() const {
    if (ExactShown() || General()) {
        return FOverflowed ? ResultSource::ExactOverflowed : ResultSource::Exact;
    }
    if (FComputing) {
        return ResultSource::Computing;
    }
    return HasResults() ? FRounded : ResultSource::None;
}

const Quotient& Session::ExactAt(int row, int col) const {
    return col == 0 ? FExact->Solution[static_cast<std::size_t>(row - 1)] : FExact->InverseAt(row, col);
}

Extended Session::RoundedAt(int row, int col) const {
    return FState.W(row, FState.FRowCount + 1 + col);
}

QString Session::ExactText(const Quotient& value) const {
    if (FDisplayMode == DisplayFraction) {
        return QString::fromStdString(FormatFraction(value.Reduced(), FPrecision, FSeparators));
    }
    return QString::fromStdString(FormatExact(value, FFormat, FPrecision, FDigits, FSeparators));
}

QString Session::ResultText(int row, int col) const {
    if (ExactShown()) {
        return ExactText(ExactAt(row, col));
    }
    return FormatValue(RoundedAt(row, col));
}

QString Session::ResultFullPrecision(int row, int col) const {
    if (ExactShown()) {
        return FullPrecisionText(ExactAt(row, col), FSeparators.Decimal);
    }
    return FullPrecisionText(RoundedAt(row, col), FSeparators.Decimal);
}

QString Session::DeterminantText() const {
    if (General()) {
        return ExactValueText(Rational());
    }
    if (!HasResults()) {
        return {};
    }
    if (ExactShown()) {
        Quotient determinant;
        fmpq_set(determinant.Get(), FExact->Determinant.Get());
        return ExactText(determinant);
    }
    return FormatValue(FState.FDeterminant);
}

QString Session::DeterminantFullPrecision() const {
    if (General()) {
        return QStringLiteral("0");
    }
    if (ExactShown()) {
        Quotient determinant;
        fmpq_set(determinant.Get(), FExact->Determinant.Get());
        return FullPrecisionText(determinant, FSeparators.Decimal);
    }
    return FullPrecisionText(FState.FDeterminant, FSeparators.Decimal);
}

bool Session::Solve() {
    return Eliminated({});
}

void Session::New() {
    const SystemSnapshot before = Snapshot(true);
    ClearMatrix(FState);
    FRefused.ClearAll();
    MarkUnmodified();
    FFileName.clear();
    PushSystem(StepName{StepName::Kind::New, 0, 0, 0, {}}, before);
    Changes what = FileNameSet;
    ResetDigits(what);
    Eliminated(what);
}

Session::OpenResult Session::Open(const QString& name) {
    const SystemSnapshot before = Snapshot(true);
    ValueCount count;
    FOpenProblem.reset();
    const QString path = QFileInfo(name).absoluteFilePath();
    try {
        if (LoadEquationFile(NativePath(name), FState, &count) != LoadResult::Loaded) {
            FOpenProblem = BadOrderProblem(path, count);
            return OpenResult::FormatWrong;
        }
    } catch (const NumericInputError& error) {
        FOpenProblem = NumberProblem(path, error);
        return OpenResult::FormatWrong;
    }
    FOpenedCount = count;
    FRefused.ClearAll();
    FFileName = name;
    MarkUnmodified();
    if (!count.Whole()) {
        // No system of this order was ever saved, so the one read differs
        // from "the saved one" until the user saves it whole.
        FKeptOrder = 0;
    }
    PushSystem(StepName{StepName::Kind::Open, 0, 0, 0, QFileInfo(name).fileName()}, before);
    Changes what = FileNameSet | Order;
    ResetDigits(what);
    try {
        return Eliminated(what) ? OpenResult::Solved : OpenResult::NotSolved;
    } catch (const FloatingPointOverflow&) {
        // The file is taken all the same: only its results are missing.
        return OpenResult::Overflowed;
    }
}

bool Session::WriteTo(const QString& name) {
    FSaveError.reset();
    try {
        SaveEquationFile(NativePath(name), FState);
    } catch (const FileError& error) {
        FSaveError = error;
        return false;
    }
    return true;
}

bool Session::Save() {
    if (FFileName.isEmpty()) {
        FSaveError.reset();
        return false;
    }
    if (!WriteTo(FFileName)) {
        return false;
    }
    MarkUnmodified();
    emit Changed(FileNameSet);
    return true;
}

bool Session::SaveAs(const QString& name) {
    // A name whose file was never written is no file of the user's: keeping
    // the earlier one lets Save go on writing where the system really is.
    if (name.isEmpty() || !WriteTo(name)) {
        return false;
    }
    FFileName = name;
    MarkUnmodified();
    emit Changed(FileNameSet);
    return true;
}

void Session::MarkUnmodified() {
    FKeptOrder = FState.FRowCount;
    std::copy(&FState.FMatrix[0][0], &FState.FMatrix[0][0] + MaxOrder * MatrixColumns, &FKeptMatrix[0][0]);
}

bool Session::Modified() const {
    const int n = FState.FRowCount;
    if (n != FKeptOrder) {
        return true;
    }
    // A negative zero is written with its sign, so it differs from +0 here too.
    const auto same = [](Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); };
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            if (!same(FState.A(i, j), FKeptMatrix[i - 1][j - 1])) {
                return true;
            }
        }
    }
    return false;
}

void Session::SetOrder(int n) {
    n = std::clamp(n, MinOrder, MaxOrder);
    if (n == FState.FRowCount) {
        return;
    }
    // The workspace holds an elimination of the old order; read with the new
    // one it would show cells that are no results at all.
    const SystemSnapshot before = Snapshot(false);
    FState.FSolved = false;
    FEliminated = false;
    DiscardExact();
    ChangeOrder(FState, n);
    FRefused.KeepWithin(n);
    PushSystem(StepName{StepName::Kind::Order, 0, 0, n, {}}, before);
    emit Changed(Order | Results);
}

bool Session::SetEntry(int row, int col, const QString& text) {
    const auto number = ParseEntry(text.toStdString(), FSeparators.Decimal);
    if (!number) {
        FRefused.Set(row, col, FState.FRowCount, text);
        return false;
    }
    FRefused.Clear(row, col, FState.FRowCount);
    const Extended before = FState.A(row, col);
    FState.A(row, col) = *number;
    StopComputing();
    PushEntry(row, col, before);
    emit Changed(Entry);
    return true;
}

Session::PasteOutcome Session::Paste(int row, int col, const TextBlock& block) {
    if (block.isEmpty()) {
        return {};
    }
    const int rows = static_cast<int>(block.size());
    int width = 0;
    for (const QStringList& texts : block) {
        width = std::max(width, static_cast<int>(texts.size()));
    }
    const bool square = (width == rows || width == rows + 1) &&
                        std::all_of(block.cbegin(), block.cend(),
                                    [width](const QStringList& texts) { return texts.size() == width; });
    const bool setsOrder = row == 1 && col == 1 && rows >= MinOrder && rows <= MaxOrder && square;
    const int n = setsOrder ? rows : FState.FRowCount;
    const int roomRows = n - row + 1;
    const int roomCols = n + 1 - col + 1;
    if (rows > roomRows || width > roomCols) {
        PasteOutcome refused;
        refused.Pasted = false;
        refused.TooLarge = true;
        refused.BlockRows = rows;
        refused.BlockCols = width;
        refused.RoomRows = roomRows;
        refused.RoomCols = roomCols;
        return refused;
    }
    std::vector<std::vector<Extended>> values;
    for (int r = 0; r < rows; ++r) {
        const QStringList& texts = block.at(r);
        values.emplace_back();
        for (int c = 0; c < texts.size(); ++c) {
            const auto number = ParseEntry(texts.at(c).toStdString(), FSeparators.Decimal);
            if (!number) {
                return {false, r + 1, c + 1, texts.at(c)};
            }
            values.back().push_back(*number);
        }
    }
    const SystemSnapshot before = Snapshot(false);
    Changes what = Input;
    if (n != FState.FRowCount) {
        FState.FSolved = false;
        FEliminated = false;
        DiscardExact();
        ChangeOrder(FState, n);
        FRefused.KeepWithin(n);
        what |= Order | Results;
    }
    for (int r = 0; r < rows; ++r) {
        const auto& line = values[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < line.size(); ++c) {
            const int j = col + static_cast<int>(c);
            FState.A(row + r, j) = line[c];
            FRefused.Clear(row + r, j, n);
        }
    }
    StopComputing();
    PushSystem(StepName{StepName::Kind::Paste, row, col, n, {}}, before);
    emit Changed(what);
    return {};
}

void Session::RestoreEntry(int row, int col, Extended value, const QString* refused) {
    if (refused) {
        FRefused.Set(row, col, FState.FRowCount, *refused);
    } else {
        FRefused.Clear(row, col, FState.FRowCount);
    }
    const Extended before = FState.A(row, col);
    FState.A(row, col) = value;
    StopComputing();
    PushEntry(row, col, before);
    emit Changed(Entry);
}

SystemSnapshot Session::Snapshot(bool withFile) const {
    SystemSnapshot snapshot;
    snapshot.Order = FState.FRowCount;
    snapshot.Elements = Packed(FState.FMatrix, FState.FRowCount);
    snapshot.WithFile = withFile;
    if (withFile) {
        snapshot.FileName = FFileName;
        snapshot.KeptOrder = FKeptOrder;
        snapshot.Kept = Packed(FKeptMatrix, FKeptOrder);
    }
    return snapshot;
}

void Session::PushSystem(StepName name, const SystemSnapshot& before) {
    FUndo.push(new SystemStep(*this, std::move(name), before, Snapshot(before.WithFile)));
    CloseStep();
}

void Session::PushEntry(int row, int col, Extended before) {
    const Extended after = FState.A(row, col);
    const auto* top = dynamic_cast<const EntryStep*>(FUndo.command(FUndo.index() - 1));
    const bool joins = top && top->Takes(row, col, FStepSerial);
    // A value typed over the same value changes nothing worth a step.
    if (!joins && SameValue(before, after)) {
        return;
    }
    FUndo.push(new EntryStep(*this, row, col, FState.FRowCount, before, after, FStepSerial));
}

void Session::PutEntry(int row, int col, Extended value) {
    FState.A(row, col) = value;
    FRefused.Clear(row, col, FState.FRowCount);
    StopComputing();
    emit Changed(Input);
}

void Session::PutSnapshot(const SystemSnapshot& snapshot) {
    Changes what = Input;
    if (snapshot.Order != FState.FRowCount) {
        // The workspace holds an elimination of the other order.
        FState.FSolved = false;
        FEliminated = false;
        DiscardExact();
        FState.FRowCount = snapshot.Order;
        FRefused.KeepWithin(snapshot.Order);
        what |= Order | Results;
    }
    Unpack(snapshot.Elements, snapshot.Order, FState.FMatrix);
    StopComputing();
    if (snapshot.WithFile) {
        FFileName = snapshot.FileName;
        FKeptOrder = snapshot.KeptOrder;
        Unpack(snapshot.Kept, snapshot.KeptOrder, FKeptMatrix);
        what |= FileNameSet;
    }
    emit Changed(what);
}

void Session::Undo() {
    CloseStep();
    FUndo.undo();
    CloseStep();
}

void Session::Redo() {
    CloseStep();
    FUndo.redo();
    CloseStep();
}

QString Session::StepText(const StepName& name) const {
    switch (name.What) {
    case StepName::Kind::Entry:
        if (name.Col == name.Order + 1) {
            return Text(TextId::StepConstant).arg(name.Row);
        }
        return Text(TextId::StepEntry).arg(name.Row).arg(name.Col);
    case StepName::Kind::Paste:
        return Text(TextId::StepPaste);
    case StepName::Kind::Order:
        return Text(TextId::StepOrder).arg(name.Order);
    case StepName::Kind::New:
        return Text(TextId::StepNew);
    case StepName::Kind::Open:
        return Text(TextId::StepOpen).arg(name.File);
    }
    return {};
}

QString Session::UndoText() const {
    const auto* step = dynamic_cast<const Step*>(FUndo.command(FUndo.index() - 1));
    return step ? Text(TextId::MenuUndoStep).arg(StepText(step->Name())) : Text(TextId::MenuUndo);
}

QString Session::RedoText() const {
    const auto* step = dynamic_cast<const Step*>(FUndo.command(FUndo.index()));
    return step ? Text(TextId::MenuRedoStep).arg(StepText(step->Name())) : Text(TextId::MenuRedo);
}

std::optional<EquationState> Session::EliminatedSystem() const {
    if (!FEliminated) {
        return std::nullopt;
    }
    EquationState system;
    system.FRowCount = FState.FRowCount;
    for (int i = 1; i <= FState.FRowCount; ++i) {
        for (int j = 1; j <= FState.FRowCount + 1; ++j) {
            system.A(i, j) = FSolvedInput[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
        }
    }
    return system;
}

bool Session::ResultsStale() const {
    if (!HasResults() && !General()) {
        return false;
    }
    for (int i = 1; i <= FState.FRowCount; ++i) {
        for (int j = 1; j <= FState.FRowCount + 1; ++j) {
            const Extended solved =
                FSolvedInput[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
            if (!SameValue(solved, FState.A(i, j))) {
                return true;
            }
        }
    }
    return false;
}

void Session::TakeDisplayMode(int mode) {
    FDisplayMode = std::clamp(mode, -1, DisplayFraction);
    if (FDisplayMode >= 0) {
        // The Fraction form shows entries, and results without exact ones, as Automatic.
        constexpr FloatFormat forms[] = {FloatFormat::General, FloatFormat::Exponent, FloatFormat::Number,
                                         FloatFormat::General};
        FFormat = forms[FDisplayMode];
    }
}

void Session::SetDisplayMode(int mode) {
    TakeDisplayMode(mode);
    Changes what = Display;
    ResetDigits(what);
    emit Changed(what);
}

void Session::SetPrecision(int precision) {
    FPrecision = precision;
    emit Changed(Display);
}

void Session::SetDigits(int digits) {
    FDigits = digits;
    emit Changed(Display);
}

void Session::SetDecimalSeparator(char separator) {
    FSeparators.Decimal = separator;
    Changes what = Display;
    FollowSeparatorItem(what);
    emit Changed(what);
}

void Session::SwitchLanguage(Language language) {
    FSeparators.Decimal = language == Language::Dutch ? ',' : '.';
    FLanguage = static_cast<uint8_t>(language);
    Changes what = LanguageSwitched;
    FollowSeparatorItem(what);
    ResetDigits(what);
    emit Changed(what);
}

void Session::ToggleHints() {
    FHints = !FHints;
    Changes what = Hints;
    ResetDigits(what);
    emit Changed(what);
}

void Session::SetToolBarShown(bool shown) {
    FToolBar = shown;
    emit Changed(ToolBar);
}

void Session::SetGridFont(const GridFont& font, int32_t color) {
    FFont = font;
    FColor = color;
    emit Changed(FontSet | Input | Results);
}

void Session::StartUp(const Settings& stored) {
    FFont.Family = stored.FontName;
    SetFontSize(FFont, stored.FontSize);
    // A negative number names a system colour, which the grids cannot take.
    if (stored.FontColor >= 0) {
        FColor = stored.FontColor;
    }
    FFont.Weight = stored.FontBold ? 700 : 400;
    FFont.Italic = stored.FontItalic;
    FFont.Underline = false;
    FFont.StrikeOut = false;
    FToolBar = stored.Toolbar;
    FHints = stored.Hints;
    FLanguage = static_cast<uint8_t>(stored.Language);
    FState.FRowCount = std::clamp(stored.RowCount, MinOrder, MaxOrder);
    FState.FSolved = false;
    FEliminated = false;
    TakeDisplayMode(stored.NumDispl);
    FPrecision = std::clamp(stored.Precision, MinPrecision, MaxPrecision);
    if (UsableDecimalMark(stored.DecSep)) {
        FSeparators.Decimal = stored.DecSep;
    }
    FExactEnabled = stored.Exact;
    DiscardExact();
    Changes what =
        Input | Order | Results | Display | FontSet | ToolBar | Hints | LanguageSwitched | FileNameSet;
    FollowSeparatorItem(what);
    ClearMatrix(FState);
    FRefused.ClearAll();
    MarkUnmodified();
    FUndo.clear();
    CloseStep();
    ResetDigits(what);
    emit Changed(what);
}

Settings Session::CurrentSettings(const Settings& placement, int dotsPerInch) const {
    Settings current = placement;
    current.FontName = FFont.Family;
    current.FontSize = FontPoints(FFont, dotsPerInch);
    current.FontColor = FColor;
    current.FontBold = FFont.Bold();
    current.FontItalic = FFont.Italic;
    current.Toolbar = FToolBar;
    current.Hints = FHints;
    current.Language = FLanguage;
    current.RowCount = FState.FRowCount;
    current.NumDispl = FDisplayMode;
    current.Precision = FPrecision;
    current.Digits = FDigits;
    current.DecSep = FSeparators.Decimal;
    current.Exact = FExactEnabled;
    return current;
}

ConditionReport Session::Condition() const {
    if (General()) {
        ConditionReport singular;
        singular.Text = Text(TextId::CoefficientsSingular).arg(FGeneral.Rank);
        return singular;
    }
    if (ExactShown()) {
        return ReportExactCondition(FExact->Condition, FSeparators);
    }
    if (!HasResults()) {
        return {};
    }
    return ReportCondition(FCondition, FPrecision, FSeparators);
}

QString Session::ConditionHint() const {
    const ConditionReport report = Condition();
    if (General()) {
        return {};
    }
    if (ExactShown()) {
        return Text(TextId::ConditionHintExact).arg(report.Text.trimmed());
    }
    return report.Warning ? Text(TextId::ConditionHint).arg(report.TrustedDigits) : QString();
}

} // namespace kovrin
