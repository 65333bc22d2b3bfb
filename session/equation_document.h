#pragma once
// The system as the user typed it and everything that belongs to it as a
// file: the order and the coefficients and constants, the refused texts, the
// file name, the system a save last matched and the undo stack. It knows
// nothing of results, display forms or languages; it announces every change
// through Changed (Entry, Input, Order, FileNameSet).
//
// Contract:
// - Every edit is a step of UndoStack whose redo() does the edit: a value
//   typed into a cell (one step for one editing of a cell, however many keys;
//   CloseStep ends that editing), a paste, a new order, Clear and Open. Undo
//   and redo put the values back bit for bit (the sign of a zero included)
//   with their exact values;
//   an undone Open or Clear also gives back the file name and the system a
//   save last matched. Only Reset clears the stack.
// - SetEntry and Paste read texts by the entry rule (core/entry_rule.h: a
//   decimal or a fraction, kept exactly as typed) with the decimal mark
//   given. A text that is no number leaves its element alone and is kept as
//   typed (RefusedText) until a number is typed, pasted or put back into that
//   cell, an undo or redo changes it, the order drops it, or Clear, Open or
//   Reset clear the system. A refused paste stores nothing at all.
// - A new order keeps the top-left coefficients and each kept row's constant
//   (core/equation_state.h); every other element becomes +0.
// - Open reads the file aside and takes it only when it is well-formed:
//   otherwise nothing changes and OpenProblem says why (FormatWrong), or
//   OpenError, for a file that could not be read (Unreadable). Save and SaveAs return false,
//   changing nothing, when the write fails (SaveError says why) or there is
//   no name; SaveAs adopts the name only after a successful write.
// - Modified: the system (its order, its values and the signs of its zeros)
//   differs from the one last opened, saved or cleared; a value typed and
//   typed back is no change.

#include "core/equation_state.h"
#include "files/equation_file.h"
#include "files/file_error.h"
#include "session/changes.h"
#include "session/clipboard_text.h"
#include "session/file_problem.h"
#include "session/refused_texts.h"
#include "session/undo_steps.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>

namespace kovrin {

class EquationDocument : public QObject, public ChangeFlags {
    Q_OBJECT
public:
    explicit EquationDocument(QObject* parent = nullptr);

    // The order and A (coefficients and constants) only: the workspace,
    // determinant and solved flag of this state are never used.
    const EquationState& System() const { return FState; }
    int SystemOrder() const { return FState.FRowCount; }
    const QString& FileName() const { return FFileName; }
    bool Modified() const;

    // row 1..N, col 1..N+1 (N+1: the constant).
    bool SetEntry(int row, int col, const QString& text, char decimalMark);
    // Puts a value back exactly as it was, as an editor's Escape does, with
    // the refused text the cell showed then (null: none).
    void RestoreEntry(int row, int col, const TypedValue& value, const QString* refused);
    const QString* RefusedText(int row, int col) const { return FRefused.Find(row, col, SystemOrder()); }
    bool AnyRefusedText() const { return !FRefused.Empty(); }

    // A block of texts pasted at element (row, col), col N+1 being the
    // constant. A block of N' rows by N' or N'+1 values (N' in
    // MinOrder..MaxOrder) pasted at (1, 1) first makes N' the order. Any other
    // block must fit: no more rows than from row to N, no more values in a row
    // than from col to the constant; a larger one is refused whole (TooLarge,
    // with its size and the room there). The first text that is no number
    // (rows first, counted from 1 in the block) is named in the outcome.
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
    PasteOutcome Paste(int row, int col, const TextBlock& block, char decimalMark);
    // Brings n into MinOrder..MaxOrder.
    void SetOrder(int n);

    // A cleared system of the order in force, without a file.
    void Clear();
    enum class OpenResult { Taken, FormatWrong, Unreadable };
    OpenResult Open(const QString& name);
    // The values of the file last taken by Open against those its order asks for.
    const ValueCount& OpenedCount() const { return FOpenedCount; }
    // Why the last Open that gave FormatWrong refused its file.
    const std::optional<FileProblem>& OpenProblem() const { return FOpenProblem; }
    // Why the last Open that gave Unreadable could not read its file.
    const std::optional<FileError>& OpenError() const { return FOpenError; }
    bool Save();
    bool SaveAs(const QString& name);
    const std::optional<FileError>& SaveError() const { return FSaveError; }

    // The start: a cleared system of order n without a file or steps.
    void Reset(int n);

    QUndoStack& UndoStack() { return FUndo; }
    void Undo();
    void Redo();
    // Ends the editing of a cell: the next value typed is a step of its own.
    void CloseStep() { ++FStepSerial; }
    // The step an undo or a redo would take; null for none.
    const StepName* UndoName() const;
    const StepName* RedoName() const;

signals:
    void Changed(kovrin::ChangeFlags::Changes what);

private:
    friend class EntryStep;
    friend class SystemStep;
    // The steps' way into the document: each announces what it changed.
    void PutEntry(int row, int col, const TypedValue& value, Change announce);
    void PutSnapshot(const SystemSnapshot& snapshot);

    SystemSnapshot Snapshot(const EquationState& system, bool withFile) const;
    void PushSystem(StepName name, SystemSnapshot after);
    void PushEntry(int row, int col, const TypedValue& value);
    bool WriteTo(const QString& name);
    void MarkUnmodified();

    EquationState FState;
    QString FFileName;
    // The system last opened, saved or cleared.
    int32_t FKeptOrder = 0;
    std::vector<TypedValue> FKept;
    ValueCount FOpenedCount;
    std::optional<FileProblem> FOpenProblem;
    std::optional<FileError> FOpenError;
    std::optional<FileError> FSaveError;
    RefusedTexts FRefused;
    QUndoStack FUndo;
    // Values typed with the same number belong to one editing of a cell.
    int FStepSerial = 0;
};

} // namespace kovrin
