/*
 * Joins the document and the results engine and keeps the presentation options beside them.
 * Changes of the document come in through DocumentChanged, which first stops or drops the engine's
 * work as the change requires and then announces the change or sets it aside for the operation
 * under way. Solve, New and Open all end in Eliminated, which runs the engine on the current
 * system before it emits Changed, so whoever follows the signal reads the new state. Setters of
 * options change their fields first, collect what changed in one set and emit it once. The display
 * mode must be taken before the digits are reset, since their default depends on it.
 */
#include "session/session.h"

#include "core/condition_number.h"
#include "core/elimination.h"
#include "core/entry_rule.h"
#include "core/exact_text.h"
#include "session/control_rules.h"

#include <algorithm>
#include <cmath>

namespace kovrin {

namespace {

// A stored decimal mark that could be read as part of a number (a digit, a
// sign, an exponent letter, a blank) or that is no character of its own (a
// byte of a longer one) would make every value shown read as another number.
bool UsableDecimalMark(char mark) {
    // The cast makes the range test the same whether char is signed or not: the byte 0xC2 becomes
    // 194 and fails the upper bound.
    const auto code = static_cast<unsigned char>(mark);
    return code > ' ' && code < 0x7F && !(mark >= '0' && mark <= '9') && mark != '+' && mark != '-' &&
           mark != 'E' && mark != 'e';
}

} // namespace

// While an operation of the session works on the document, the document's
// changes are gathered and announced once with the operation's own.
class Session::Gathering {
public:
    // An empty set is stored, not nothing: DocumentChanged asks whether FGathered holds a set, not
    // whether that set has any flags. Gatherings must not be nested, since the end of the inner
    // one would also end the outer.
    explicit Gathering(Session& session) : FSession(session) { FSession.FGathered = Changes(); }
    // Ending in the destructor covers early returns and exceptions, such as a refused file in
    // Open; a set left behind would silence all later changes of the document.
    ~Gathering() { FSession.FGathered.reset(); }
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;
    Changes Gathered() const { return *FSession.FGathered; }

private:
    Session& FSession;
};

Session::Session(Separators regional, QObject* parent) : Session(regional, {}, ExactWaitMs) {
    setParent(parent);
}

// The document's signal takes the way through DocumentChanged because the engine must react before
// anyone else hears of it. The engine's signals are passed straight on, so a Gathering does not
// hold them back.
Session::Session(Separators regional, ResultsEngine::Executor executor, int waitMs)
    : FEngine(std::move(executor), waitMs), FSeparators(regional) {
    connect(&FDocument, &EquationDocument::Changed, this, &Session::DocumentChanged);
    connect(&FEngine, &ResultsEngine::Changed, this, &Session::Changed);
    connect(&FEngine, &ResultsEngine::Arrived, this, &Session::ExactArrived);
}

void Session::DocumentChanged(Changes what) {
    if (what & Order) {
        // The engine holds an elimination of the old order; read with the
        // new one it would show cells that are no results at all.
        FEngine.Drop();
        what |= Results;
    } else if (what & (Entry | Input) && FEngine.Stop()) {
        // The status says the computation was stopped, at once.
        what |= Status;
    }
    // Gathering delays the announcement only; the engine has already been stopped or dropped
    // above. The operation that opened the Gathering has to emit Changed itself.
    if (FGathered) {
        *FGathered |= what;
        return;
    }
    emit Changed(what);
}

// Fixed Point has limits of its own; the other modes, Fraction and -1 included, share those of the
// exponent form.
int Session::MinDigits() const {
    return FDisplayMode == DisplayFixedPoint ? MinFixedPointDigits : MinExponentDigits;
}

int Session::MaxDigits() const {
    return FDisplayMode == DisplayFixedPoint ? MaxFixedPointDigits : MaxExponentDigits;
}

QString Session::Text(TextId id) const {
    // The size is passed along because a string_view need not end in a null character.
    const std::string_view text = Msg(TextLanguage(), id);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Adds Display only where the number really changes, so a caller can tell from its own set whether
// the values have to be shown anew. Digits chosen by hand are lost here.
void Session::ResetDigits(Changes& what) {
    const int digits = FDisplayMode == DisplayFixedPoint ? DefaultFixedPointDigits : DefaultExponentDigits;
    if (digits != FDigits) {
        FDigits = digits;
        what |= Display;
    }
}

bool Session::HintsInForce() const {
    // The qualification is needed: inside the class the plain name finds the member, which takes
    // no arguments.
    return kovrin::HintsInForce(FHints, FToolBar);
}

// Switching from point to comma moves the item from 0 to 1, makes the thousands separator a point
// and adds Display. While the item stays the same, the thousands separator is left as it is.
void Session::FollowSeparatorItem(Changes& what) {
    const int item = SeparatorItem(FSeparators.Decimal);
    if (item != FSeparatorItem) {
        FSeparatorItem = item;
        FSeparators.Thousands = item == 1 ? '.' : ',';
        what |= Display;
    }
}

Session::SolveAnswer Session::Eliminated(Changes what) {
    const ResultsEngine::Answer answer = FEngine.Solve(State(), FExactEnabled);
    // Whatever a failed elimination leaves, the window shows the state as it is.
    emit Changed(what | Input | Results);
    switch (answer) {
    case ResultsEngine::Answer::Solved:
    case ResultsEngine::Answer::Computing:
        // Computing counts as solved for now; ExactArrived(false) may still take that back once
        // the exact results are in.
        return {SolveAnswer::Solved};
    case ResultsEngine::Answer::Overflowed:
        return {SolveAnswer::Overflowed};
    case ResultsEngine::Answer::NotSolved:
        break;
    }
    return {SolveAnswer::NotSolved};
}

void Session::SetExactEnabled(bool enabled) {
    FExactEnabled = enabled;
    // Rounded results of the system as it stands get their exact ones now.
    FEngine.SetExactEnabled(enabled, !ResultsStale());
}

Session::SolveAnswer Session::Solve() {
    return Eliminated({});
}

void Session::New() {
    const Gathering gathering(*this);
    FDocument.Clear();
    // The gathered changes, the file name and the digits all go into the single Changed that
    // Eliminated emits. The answer of the solve is not passed on.
    Changes what = gathering.Gathered() | FileNameSet;
    ResetDigits(what);
    Eliminated(what);
}

Session::OpenResult Session::Open(const QString& name) {
    const Gathering gathering(*this);
    switch (FDocument.Open(name)) {
    case EquationDocument::OpenResult::FormatWrong:
        return OpenResult::FormatWrong;
    case EquationDocument::OpenResult::Unreadable:
        return OpenResult::Unreadable;
    case EquationDocument::OpenResult::Taken:
        break;
    }
    // Order is added in any case, so that a file with the same order as the system before it is
    // still announced as a new one.
    Changes what = gathering.Gathered() | FileNameSet | Order;
    ResetDigits(what);
    switch (Eliminated(what).What) {
    case SolveAnswer::Solved:
        return OpenResult::Solved;
    case SolveAnswer::Overflowed:
        // The file is taken all the same: only its results are missing.
        return OpenResult::Overflowed;
    case SolveAnswer::NotSolved:
        break;
    }
    return OpenResult::NotSolved;
}

bool Session::Save() {
    return FDocument.Save();
}

bool Session::SaveAs(const QString& name) {
    return FDocument.SaveAs(name);
}

void Session::SetOrder(int n) {
    FDocument.SetOrder(n);
}

bool Session::SetEntry(int row, int col, const QString& text) {
    return FDocument.SetEntry(row, col, text, FSeparators.Decimal);
}

Session::PasteOutcome Session::Paste(int row, int col, const TextBlock& block) {
    return FDocument.Paste(row, col, block, FSeparators.Decimal);
}

Session::PasteOutcome Session::PasteExact(int row, int col, const TextBlock& block) {
    // The mark is fixed, so "1.5" copied from another window reads as the same number here even
    // while the comma is in force.
    return FDocument.Paste(row, col, block, '.');
}

void Session::RestoreEntry(int row, int col, const TypedValue& value, const QString* refused) {
    FDocument.RestoreEntry(row, col, value, refused);
}

QString Session::StepText(const StepName& name) const {
    switch (name.What) {
    case StepName::Kind::Entry:
        // Column Order + 1 holds the constants: in a system of order 3, column 4 is named by its
        // row alone.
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
    const StepName* step = FDocument.UndoName();
    return step ? Text(TextId::MenuUndoStep).arg(StepText(*step)) : Text(TextId::MenuUndo);
}

QString Session::RedoText() const {
    const StepName* step = FDocument.RedoName();
    return step ? Text(TextId::MenuRedoStep).arg(StepText(*step)) : Text(TextId::MenuRedo);
}

std::optional<EquationState> Session::EliminatedSystem() const {
    if (!FEngine.Eliminated()) {
        return std::nullopt;
    }
    EquationState system;
    system.FRowCount = Rounded().FRowCount;
    // Copies the matrix as one flat block, rows beyond the order included. Nothing else of the
    // elimination is taken over, so its workspace stays out of the copy.
    std::copy(&Rounded().FMatrix[0][0], &Rounded().FMatrix[0][0] + MaxOrder * MatrixColumns,
              &system.FMatrix[0][0]);
    return system;
}

bool Session::ResultsStale() const {
    // A singular system counts as having results too: its general solution can go stale just as a
    // single solution can.
    if (!HasResults() && !General()) {
        return false;
    }
    const int n = State().FRowCount;
    // Must come before the loop, which reads both systems with the same n.
    if (n != Rounded().FRowCount) {
        return true;
    }
    for (int i = 1; i <= n; ++i) {
        // Indices count from 1 and the last column is the constant, so order 3 compares 3 rows of
        // 4 values.
        for (int j = 1; j <= n + 1; ++j) {
            if (!Rounded().Typed(i, j).SameAs(State().Typed(i, j))) {
                return true;
            }
        }
    }
    return false;
}

void Session::TakeDisplayMode(int mode) {
    // A mode of 7 becomes 3, the Fraction form; -5 becomes -1, which leaves FFormat untouched. The
    // upper bound also keeps the index into the table below valid, so a new mode needs an entry
    // there.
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
    // The language sets its own mark even over one the user chose before.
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
    // Whether hints are in force depends on the tool bar as well, yet only ToolBar is announced
    // here.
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
    // Underline and strike-out are not among the settings CurrentSettings writes, so a start
    // always clears them.
    FFont.Underline = false;
    FFont.StrikeOut = false;
    FToolBar = stored.Toolbar;
    FHints = stored.Hints;
    FLanguage = static_cast<uint8_t>(stored.Language);
    TakeDisplayMode(stored.NumDispl);
    FPrecision = std::clamp(stored.Precision, MinPrecision, MaxPrecision);
    // An unusable mark is passed over, and the separator in force before, at first the region's,
    // stays.
    if (UsableDecimalMark(stored.DecSep)) {
        FSeparators.Decimal = stored.DecSep;
    }
    FExactEnabled = stored.Exact;
    const Gathering gathering(*this);
    FDocument.Reset(stored.RowCount);
    // Dropped outright, because DocumentChanged does so only when the document reports a change of
    // Order. No solve follows, so the session starts without results.
    FEngine.Drop();
    Changes what =
        Input | Order | Results | Display | FontSet | ToolBar | Hints | LanguageSwitched | FileNameSet;
    FollowSeparatorItem(what);
    // The digits follow from the display mode taken above, not from stored.Digits.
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
    current.RowCount = State().FRowCount;
    current.NumDispl = FDisplayMode;
    current.Precision = FPrecision;
    current.Digits = FDigits;
    current.DecSep = FSeparators.Decimal;
    current.Exact = FExactEnabled;
    return current;
}

ConditionReport Session::Condition() const {
    // Singular goes first, then exact, then rounded: an exact answer outranks whatever condition
    // the elimination estimated.
    if (General()) {
        ConditionReport singular;
        singular.Text = Text(TextId::CoefficientsSingular).arg(General()->Rank);
        return singular;
    }
    if (ExactShown()) {
        return ReportExactCondition(FEngine.Exact()->Condition, FSeparators);
    }
    if (!HasResults()) {
        return {};
    }
    return ReportCondition(FEngine.Condition(), FPrecision, FSeparators);
}

QString Session::ConditionHint() const {
    const ConditionReport report = Condition();
    if (General()) {
        return {};
    }
    if (ExactShown()) {
        // With exact results the hint is given whether or not the report warns; rounded ones have
        // it only with a warning. Trimming keeps blanks around the number out of the sentence.
        return Text(TextId::ConditionHintExact).arg(report.Text.trimmed());
    }
    return report.Warning ? Text(TextId::ConditionHint).arg(report.TrustedDigits) : QString();
}

} // namespace kovrin
