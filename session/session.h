#pragma once
// The program's state without any widget, in three parts: the document (the
// system as typed, its file and its undo steps: session/equation_document.h), the
// results engine (the 80-bit elimination and the exact results:
// session/results_engine.h) and, held here, the presentation: the display
// options, the language, the grid font and colour and the tool-bar and hint
// switches, which turn values into the texts the user reads. The window is a
// view of it: it calls the operations and follows Changed, which names what
// changed in any part; a session never waits for or depends on a window.
//
// Contract of the operations (the document's and the engine's contracts
// hold for those they pass on):
// - Solve, New and Open run the elimination of the system as typed. Solve
//   answers whether the system was solved, or that the elimination
//   overflowed and no exact results can be had (not while they are
//   computed); the state then counts as not solved. Nothing here throws but
//   the files layer's FileError from Open and std::bad_alloc. A taken file is solved too, which never throws:
//   an overflow is the result Overflowed. A file with values missing or left over is taken as modified, so
//   that saving it is offered.
// - Exact results decide: a system singular as typed has none or infinitely
//   many solutions (General: the general solution, or the equations that
//   contradict; Solve returns false for both), one regular as typed is
//   solved whatever the elimination said. Any edit, a new order, New, Open,
//   another Solve or switching exact results off stops a computation still
//   running: its results are never shown. Results that come after Solve
//   returned arrive through Changed(Results) and ExactArrived.
// - Solve, the display options and the language are no undo steps.
// - The "control state" steps that follow a display-mode click, a hints
//   switch, a language switch, New, Open and the start-up reset the digits to
//   the default of the display mode (4 in Fixed Point, else 2).
// - Nothing here shows a message: the window decides how to tell the user.

#include "core/equation_state.h"
#include "core/exact_general_solution.h"
#include "core/exact_solver.h"
#include "core/number_text.h"
#include "files/settings.h"
#include "session/changes.h"
#include "session/clipboard_text.h"
#include "session/condition_report.h"
#include "session/equation_document.h"
#include "session/grid_font.h"
#include "session/results_engine.h"
#include "texts/texts.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace kovrin {

// The three display modes, numbered as the settings file keeps them; -1
// selects none and keeps the form shown before.
inline constexpr int DisplayAutomatic = 0;
inline constexpr int DisplayExponent = 1;
inline constexpr int DisplayFixedPoint = 2;
// Results and entries as reduced fractions.
inline constexpr int DisplayFraction = 3;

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

class Session : public QObject, public ChangeFlags {
    Q_OBJECT
public:
    // Overflowed: the file was taken, but its elimination overflowed and no
    // exact results could be had.
    // Unreadable: the file system refused the file; OpenError says why.
    enum class OpenResult { Solved, NotSolved, Overflowed, FormatWrong, Unreadable };

    // regional: the separators of the user's region, in force until the
    // settings or the user choose others.
    explicit Session(Separators regional, QObject* parent = nullptr);
    // With the engine's workers and wait given (a test's own).
    Session(Separators regional, ResultsEngine::Executor executor, int waitMs);

    // The system as typed (its order and A) and the parts that hold it and
    // its results.
    const EquationState& State() const { return FDocument.System(); }
    const EquationDocument& TheDocument() const { return FDocument; }
    ResultsEngine& Engine() { return FEngine; }
    const ResultsEngine& Engine() const { return FEngine; }
    // The 80-bit elimination of the system last solved, with its workspace.
    const EquationState& Rounded() const { return FEngine.Rounded(); }
    const QString& FileName() const { return FDocument.FileName(); }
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
    // The text of an element of the system: its exact value where it keeps
    // one (else the value in the display options in force), and in the
    // Fraction form its reduced fraction.
    QString EntryText(const TypedValue& value) const;
    // The text an editor opens on: for an exact value kept, the text shown
    // where it reads back to the value itself, else every digit of it ("1/3"
    // where it is no terminating decimal); in the Fraction form the fraction
    // shown; else the value in the display options in force.
    QString EditText(const TypedValue& value) const;
    // Every digit of an element's exact value, and of an exact result (col
    // as in ResultText, or as in GeneralText where General is there), with
    // decimalSeparator as the mark: what the hint of a value shown rounded
    // gives, and what copies between windows (whose separators may differ)
    // carry. An element's negative zero is "-0", so that it comes back with
    // its sign; nothing for a result without exact results.
    QString ExactEntryText(const TypedValue& value, char decimalSeparator) const;
    std::optional<QString> ExactResultText(int row, int col, char decimalSeparator) const;
    // A value as a copy gives it to other programs, without the sign blank:
    // the display options in force, but the Fraction form as Automatic
    // without the approximate mark, since a spreadsheet reads "7/3" as a
    // date. col as in ExactResultText.
    QString DecimalEntryText(const TypedValue& value) const;
    QString DecimalResultText(int row, int col) const;
    // A value as a reduced fraction whatever the form in force, without the
    // sign blank; where the Fraction form shows a rounded decimal its mark
    // stays. A result without exact results gives its decimal text.
    QString FractionEntryText(const TypedValue& value) const;
    QString FractionResultText(int row, int col) const;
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

    // What Solve found; true only for one solution (or exact results still
    // being computed for a system the elimination solved).
    struct SolveAnswer {
        enum Kind { Solved, NotSolved, Overflowed };
        Kind What = NotSolved;
        explicit operator bool() const { return What == Solved; }
    };
    SolveAnswer Solve();
    void New();
    OpenResult Open(const QString& name);
    // The values of the file last taken by Open against those its order asks for.
    const ValueCount& OpenedCount() const { return FDocument.OpenedCount(); }
    // Why the last Open that gave FormatWrong refused its file.
    const std::optional<FileProblem>& OpenProblem() const { return FDocument.OpenProblem(); }
    const std::optional<FileError>& OpenError() const { return FDocument.OpenError(); }
    bool Save();
    // Saves as Save does, to name; only a successful write makes it the file name.
    bool SaveAs(const QString& name);
    // Why the last failed Save or SaveAs failed; empty after a success.
    const std::optional<FileError>& SaveError() const { return FDocument.SaveError(); }
    bool Modified() const { return FDocument.Modified(); }

    // The steps to undo and redo; the window makes its commands from it.
    QUndoStack& UndoStack() { return FDocument.UndoStack(); }
    void Undo() { FDocument.Undo(); }
    void Redo() { FDocument.Redo(); }
    // Ends the editing of a cell: the next value typed is a step of its own.
    void CloseStep() { FDocument.CloseStep(); }
    // The captions of the undo and redo commands, naming the step, in the
    // language in force.
    QString UndoText() const;
    QString RedoText() const;

    // Brings n into MinOrder..MaxOrder; a new order drops the results.
    void SetOrder(int n);
    // row 1..N, col 1..N+1 (N+1: the constant).
    bool SetEntry(int row, int col, const QString& text);
    // The refused text kept for an element, or null.
    const QString* RefusedText(int row, int col) const { return FDocument.RefusedText(row, col); }
    bool AnyRefusedText() const { return FDocument.AnyRefusedText(); }

    // The system as it was last eliminated (its order, coefficients and
    // constants), for showing the elimination step by step; nothing while no
    // elimination belongs to the current order (at start, after a new order).
    std::optional<EquationState> EliminatedSystem() const;
    bool HasElimination() const { return FEngine.Eliminated(); }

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
    using PasteOutcome = EquationDocument::PasteOutcome;
    PasteOutcome Paste(int row, int col, const TextBlock& block);
    // The same for exact values as ExactEntryText writes them with the point
    // as the mark, whatever the separator in force.
    PasteOutcome PasteExact(int row, int col, const TextBlock& block);
    // Puts a value back exactly as it was, as an editor's Escape does, with
    // the refused text the cell showed then (null: none).
    void RestoreEntry(int row, int col, const TypedValue& value, const QString* refused = nullptr);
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
    QString StepText(const StepName& name) const;
    // The document's and the engine's changes, passed on.
    void DocumentChanged(Changes what);

    // -1..2: -1 selects no mode and keeps the form.
    void TakeDisplayMode(int mode);
    void ResetDigits(Changes& what);
    void FollowSeparatorItem(Changes& what);
    // Solves and says so in what.
    SolveAnswer Eliminated(Changes what);
    bool ExactShown() const { return FEngine.Exact() != nullptr; }
    QString ExactValueText(const Rational& value) const;
    // The reduced exact result (col as in ExactResultText), if there is one.
    std::optional<Rational> ExactResult(int row, int col) const;
    QString DecimalText(const Rational& value) const;
    const Quotient& ExactAt(int row, int col) const;
    Extended RoundedAt(int row, int col) const;
    QString ExactText(const Quotient& value) const;

    class Gathering;
    EquationDocument FDocument;
    ResultsEngine FEngine;
    // The document's changes while an operation gathers them.
    std::optional<Changes> FGathered;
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
    bool FExactEnabled = true;
    // The item of the separator group, 1 for the comma: the thousands
    // separator switches only when this item changes.
    int FSeparatorItem = 0;
};

} // namespace kovrin
