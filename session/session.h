#pragma once
// The program's state and its operations without any widget: the equation
// system, the file name, the display options, the language, the grid font and
// colour and the tool-bar and hint switches. The window is a view of it: it
// calls the operations and follows Changed, which names what changed; a
// session never waits for or depends on a window.
//
// Contract of the operations:
// - Solve, New and Open run the elimination. Solve returns whether the system
//   was solved and throws FloatingPointOverflow (core/elimination.h) when the
//   elimination overflows; the state then counts as not solved.
// - Open reads the data file aside and takes it only when it is well-formed:
//   FormatWrong leaves everything as it was, OpenProblem saying why (a bad
//   order, or a value that is no number or out of range); a failure of the file system
//   throws the files layer's error (FileError: the user's text, the file and
//   the system's reason). A taken file becomes the file name and is solved,
//   which never throws: an overflow is the result Overflowed. OpenedCount tells whether values were
//   missing (read as 0) or stood beyond the system; such a file is taken as
//   modified, so that saving it is offered.
// - Save writes the system to the file name and returns false, changing
//   nothing, when the write fails or there is no file name; SaveError then
//   holds the files layer's error of a failed write. SaveAs adopts the new
//   name only when the write succeeded.
// - Modified tells whether the system (N and the coefficients and constants
//   of that order, the sign of a zero included) differs from the one last
//   opened, saved or cleared; a value typed and typed back counts as no change.
// - Undo: each value typed into a cell (one step for one editing of a cell,
//   however many keys; CloseStep ends that editing), each paste, each change
//   of N, New and Open is one step of UndoStack; undo and redo put the values
//   back bit for bit, and an undone Open or New also gives back the file
//   name and the system a save last matched. Solve, the display options and
//   the language are no steps. Only StartUp clears the stack. (QUndoStack is
//   QtGui's, the one reason the session links that library.)
// - SetEntry parses a text by the entry rule with the decimal separator in
//   force; a text that is no number leaves the element alone (false) and is
//   kept as typed (RefusedText) until a number is typed, pasted or put back
//   into that cell, an undo or redo changes it, the order drops it, or New,
//   Open or the start-up clear the system. A new order keeps the top-left
//   coefficients and each kept row's constant (core/equation_state.h).
// - The "control state" steps that follow a display-mode click, a hints
//   switch, a language switch, New, Open and the start-up reset the digits to
//   the default of the display mode (4 in Fixed Point, else 2).
// - With exact results switched on, Solve, New and Open also solve the
//   system of decimals as typed (core/exact_solver.h) where the predicted
//   cost is within budget, on a worker thread. They wait for it up to
//   ExactWaitMs; results that come later replace the elimination's through
//   Changed(Results) and ExactArrived. Any edit of the system, a new order,
//   New, Open, another Solve or switching exact results off discards a
//   computation still running: its results are never shown.
//   Exact results decide: a system singular as typed has none or infinitely
//   many solutions (General: the general solution, or the equations that
//   contradict; Solve returns false for both), one regular as typed is
//   solved whatever the elimination said, and an
//   overflow of the elimination throws only when no exact results can be had
//   (not while they are being computed).
// - Nothing here shows a message: the window decides how to tell the user.

#include "core/equation_state.h"
#include "core/exact_general_solution.h"
#include "core/exact_solver.h"
#include "core/number_text.h"
#include "files/equation_file.h"
#include "files/file_error.h"
#include "files/settings.h"
#include "session/clipboard_text.h"
#include "session/condition_report.h"
#include "session/file_problem.h"
#include "session/grid_font.h"
#include "session/refused_texts.h"
#include "session/undo_steps.h"
#include "texts/texts.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace kovrin {

// The three display modes, numbered as the settings file keeps them; -1
// selects none and keeps the form shown before.
inline constexpr int DisplayAutomatic = 0;
inline constexpr int DisplayExponent = 1;
inline constexpr int DisplayFixedPoint = 2;
// Results as reduced fractions; entries keep the Automatic form.
inline constexpr int DisplayFraction = 3;

// How long Solve waits for exact results before the elimination's are shown.
inline constexpr int ExactWaitMs = 100;

// Which results the window shows.
enum class ResultSource {
    None,            // no results
    Exact,           // exact for the numbers as typed
    ExactOverflowed, // exact; the 80-bit elimination overflowed
    Computing,       // exact results are being computed
    RoundedTooCostly,
    RoundedSwitchedOff,
    RoundedInterrupted, // an edit stopped the exact computation
};

struct ExactJob;

// Everything the text of a value depends on besides the value itself.
struct NumberForm {
    FloatFormat Format = FloatFormat::General;
    int Precision = 0;
    int Digits = 0;
    Separators Marks;
    bool operator==(const NumberForm& other) const {
        return Format == other.Format && Precision == other.Precision && Digits == other.Digits &&
               Marks.Decimal == other.Marks.Decimal && Marks.Thousands == other.Marks.Thousands;
    }
};

class Session : public QObject {
    Q_OBJECT
public:
    enum Change : unsigned {
        Entry = 1 << 0,   // one element typed; the window keeps the typed text
        Input = 1 << 1,   // the coefficients and constants as a whole
        Order = 1 << 2,   // N
        Results = 1 << 3, // solution, inverse, determinant, solved flag
        FileNameSet = 1 << 4,
        Display = 1 << 5, // form, precision, digits or separators
        LanguageSwitched = 1 << 6,
        FontSet = 1 << 7,
        ToolBar = 1 << 8,
        Hints = 1 << 9,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    // Overflowed: the file was taken, but its elimination overflowed and no
    // exact results could be had.
    enum class OpenResult { Solved, NotSolved, Overflowed, FormatWrong };

    // regional: the separators of the user's region, in force until the
    // settings or the user choose others.
    explicit Session(Separators regional, QObject* parent = nullptr);

    const EquationState& State() const { return FState; }
    const QString& FileName() const { return FFileName; }
    int DisplayMode() const { return FDisplayMode; }
    FloatFormat Format() const { return FFormat; }
    int Precision() const { return FPrecision; }
    int Digits() const { return FDigits; }
    int MinDigits() const;
    int MaxDigits() const;
    const Separators& NumberSeparators() const { return FSeparators; }
    uint8_t LanguageNumber() const { return FLanguage; }
    Language TextLanguage() const { return LanguageFromNumber(FLanguage); }
    QString Text(TextId id) const;
    const GridFont& Font() const { return FFont; }
    int32_t Color() const { return FColor; }
    bool ToolBarShown() const { return FToolBar; }
    bool ShowHint() const { return FHints; }
    // Whether hints are shown now: the switch, while the tool bar is shown
    // (HintsInForce, session/control_rules.h).
    bool HintsInForce() const;

    // A value in the display options in force; the same value in the same
    // Form always gives the same text.
    QString FormatValue(Extended value) const;
    // Whether results are shown, and the texts of them in the display
    // options in force, exact where exact results are there. col 0 is the
    // solution, 1..N the inverse's columns.
    bool HasResults() const;
    ResultSource Source() const;
    QString ResultText(int row, int col) const;
    QString ResultFullPrecision(int row, int col) const;
    QString DeterminantText() const;
    QString DeterminantFullPrecision() const;
    // Exact results of a system singular as typed; null otherwise.
    const GeneralSolution* General() const;
    // The solution pane's columns: x0 and one per free unknown where there
    // are infinitely many solutions, else the solution alone.
    int SolutionColumns() const;
    // The pane's column headers (col 1..SolutionColumns): none over x0, the
    // free unknown over its vector.
    QString SolutionHeader(int col) const;
    // The general solution's values: col 0 x0, col k the k-th vector.
    QString GeneralText(int row, int col) const;
    QString GeneralFullPrecision(int row, int col) const;
    // What a Solve that found no unique solution tells the user in a box:
    // none, with the equations that contradict, or (the 80-bit elimination
    // alone) no unique solution; empty for infinitely many, which is no error.
    QString NoSolutionMessage() const;
    // The kind and the free unknowns in words; empty unless exact results
    // say singular. (The rank goes with the condition: A is singular.)
    QString AnswerStatus() const;
    bool ExactEnabled() const { return FExactEnabled; }
    // Off drops exact results and any computation; on computes them for
    // rounded results that are not stale, as Solve would.
    void SetExactEnabled(bool enabled);
    NumberForm Form() const { return {FFormat, FPrecision, FDigits, FSeparators}; }

    bool Solve();
    void New();
    OpenResult Open(const QString& name);
    // The values of the file last taken by Open against those its order asks for.
    const ValueCount& OpenedCount() const { return FOpenedCount; }
    // Why the last Open that gave FormatWrong refused its file.
    const std::optional<FileProblem>& OpenProblem() const { return FOpenProblem; }
    bool Save();
    // Saves as Save does, to name; only a successful write makes it the file name.
    bool SaveAs(const QString& name);
    // Why the last failed Save or SaveAs failed; empty after a success.
    const std::optional<FileError>& SaveError() const { return FSaveError; }
    bool Modified() const;

    // The steps to undo and redo; the window makes its commands from it.
    QUndoStack& UndoStack() { return FUndo; }
    void Undo();
    void Redo();
    // Ends the editing of a cell: the next value typed is a step of its own.
    void CloseStep() { ++FStepSerial; }
    // The captions of the undo and redo commands, naming the step, in the
    // language in force.
    QString UndoText() const;
    QString RedoText() const;

    // Brings n into MinOrder..MaxOrder; a new order drops the results.
    void SetOrder(int n);
    // row 1..N, col 1..N+1 (N+1: the constant).
    bool SetEntry(int row, int col, const QString& text);
    // The refused text kept for an element, or null.
    const QString* RefusedText(int row, int col) const { return FRefused.Find(row, col, FState.FRowCount); }
    bool AnyRefusedText() const { return !FRefused.Empty(); }

    // The system as it was last eliminated (its order, coefficients and
    // constants), for showing the elimination step by step; nothing while no
    // elimination belongs to the current order (at start, after a new order).
    std::optional<EquationState> EliminatedSystem() const;
    bool HasElimination() const { return FEliminated; }

    // A click in the display group: -1..3, brought into that range.
    void SetDisplayMode(int mode);
    // Taken as the number box gives them, also outside its range while typed.
    void SetPrecision(int precision);
    void SetDigits(int digits);
    // The separator group: a change between point and comma also switches
    // the thousands separator to the other one.
    void SetDecimalSeparator(char separator);
    // The language commands: the language's own decimal separator, then its texts.
    void SwitchLanguage(Language language);
    void ToggleHints();
    void SetToolBarShown(bool shown);
    void SetGridFont(const GridFont& font, int32_t color);

    // Pasting a block of texts at element (row, col), col N+1 being the
    // constant. A block of N' rows by N' or N'+1 values (N' in
    // MinOrder..MaxOrder) pasted at (1, 1) first makes N' the order, which
    // drops the results as SetOrder does. Any other block must fit: no more
    // rows than from row to N, no more values in a row than from col to the
    // constant; a larger one is refused whole (TooLarge, with its size and the
    // room there). Every text is read by the entry rule, and the first that is
    // no number (rows first, counted from 1 in the block) is named in the
    // outcome. A refused block stores nothing at all. Announces Input.
    struct PasteOutcome {
        bool Pasted = true;
        int Row = 0;
        int Col = 0;
        QString Text;
        bool TooLarge = false;
        int BlockRows = 0;
        int BlockCols = 0;
        int RoomRows = 0;
        int RoomCols = 0;
    };
    PasteOutcome Paste(int row, int col, const TextBlock& block);
    // Puts a value back exactly as it was, as an editor's Escape does, with
    // the refused text the cell showed then (null: none).
    void RestoreEntry(int row, int col, Extended value, const QString* refused = nullptr);
    // True while results are shown and the coefficients or constants differ
    // from those they were computed from; a value changed and changed back
    // leaves them fresh.
    bool ResultsStale() const;

    // Start-up: takes the stored settings (bringing each into its range as
    // the number boxes would), clears the system and resets the digits.
    void StartUp(const Settings& stored);
    // The session's keys for the settings file; the placement keys (Left to
    // InpHeight) are the window's and stay as in placement.
    Settings CurrentSettings(const Settings& placement, int dotsPerInch) const;

    // How far the results of the last elimination can be trusted, in the
    // display options in force; empty while there are no results. The value
    // belongs to the system as it was solved: editing an element afterwards
    // does not change it.
    ConditionReport Condition() const;
    // The hint of the warning in the language in force; empty without one.
    QString ConditionHint() const;

signals:
    void Changed(kovrin::Session::Changes what);
    // Exact results arrived after Solve, New or Open returned; regular false
    // means the system has no unique solution after all (General says which).
    void ExactArrived(bool regular);

private:
    friend class EntryStep;
    friend class SystemStep;
    // The steps' way back into the session: each announces what it changed.
    void PutEntry(int row, int col, Extended value);
    void PutSnapshot(const SystemSnapshot& snapshot);
    SystemSnapshot Snapshot(bool withFile) const;
    void PushEntry(int row, int col, Extended before);
    void PushSystem(StepName name, const SystemSnapshot& before);
    QString StepText(const StepName& name) const;

    // -1..2: -1 selects no mode and keeps the form.
    void TakeDisplayMode(int mode);
    void ResetDigits(Changes& what);
    void FollowSeparatorItem(Changes& what);
    // Solves and says so in what, also when the elimination throws.
    bool Eliminated(Changes what);
    bool WriteTo(const QString& name);
    // The system as it now stands becomes the one Modified compares with.
    void MarkUnmodified();

    EquationState FState;
    QString FFileName;
    int FDisplayMode = DisplayAutomatic;
    FloatFormat FFormat = FloatFormat::General;
    int FPrecision = DefaultPrecision;
    int FDigits = DefaultDigits;
    Separators FSeparators;
    uint8_t FLanguage = 0;
    GridFont FFont;
    int32_t FColor = DefaultFontColor;
    bool FToolBar = true;
    bool FHints = true;
    // The coefficients and constants the results were computed from, by
    // [row - 1][col - 1] for rows and columns 1..N of the order then.
    std::array<std::array<Extended, MatrixColumns>, MaxOrder> FSolvedInput{};
    // Starts the exact solve of the system as it stands when affordable and
    // waits for it up to ExactWaitMs; true when its results are in.
    bool StartExact();
    // Takes the finished job's results if they belong to the current generation.
    void TakeExact(const std::shared_ptr<ExactJob>& job);
    // Drops exact results and any computation still running.
    void DiscardExact();
    bool ExactShown() const { return FExact.has_value() && FExact->Regular; }
    QString ExactValueText(const Rational& value) const;
    // An edit while exact results are computed: they would belong to the
    // system before the edit, so they are dropped when they come.
    void StopComputing();
    const Quotient& ExactAt(int row, int col) const;
    Extended RoundedAt(int row, int col) const;
    QString ExactText(const Quotient& value) const;

    bool FExactEnabled = true;
    std::optional<ExactSolution> FExact;
    // Filled with FExact where that is singular.
    GeneralSolution FGeneral;
    bool FComputing = false;
    bool FTooCostly = false;
    bool FOverflowed = false;
    // Why results shown are the elimination's.
    ResultSource FRounded = ResultSource::RoundedSwitchedOff;
    // Counts computations started; a result of an older one is dropped.
    unsigned FGeneration = 0;
    QFutureWatcher<void>* FWatcher = nullptr;
    // The item of the separator group, 1 for the comma: the thousands
    // separator switches only when this item changes.
    int FSeparatorItem = 0;
    // Taken when the elimination ends; the coefficients may be edited later.
    Extended FCondition = 0;
    // FSolvedInput holds the system of an elimination of the current order.
    bool FEliminated = false;
    // The system last opened, saved or cleared.
    int32_t FKeptOrder = 0;
    Extended FKeptMatrix[MaxOrder][MatrixColumns] = {};
    ValueCount FOpenedCount;
    std::optional<FileProblem> FOpenProblem;
    std::optional<FileError> FSaveError;
    RefusedTexts FRefused;
    QUndoStack FUndo;
    // Values typed with the same number belong to one editing of a cell.
    int FStepSerial = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Session::Changes)

} // namespace kovrin
