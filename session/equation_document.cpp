/*
 * Holds the typed system and changes it through steps on an undo stack. An edit is first worked
 * out aside, as a value or a snapshot of a whole system; pushing its step runs redo(), which comes
 * back through PutEntry or PutSnapshot to store it and emit Changed. Refused texts are kept beside
 * the values and are settled before the push, so listeners find both in agreement. Saving and
 * Reset work outside the stack.
 */
#include "session/equation_document.h"

#include "core/entry_rule.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace kovrin {

namespace {

// Enough for a day's work; each step keeps at most two systems.
constexpr int UndoLimit = 1000;

std::filesystem::path NativePath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

bool SameValue(const TypedValue& a, const TypedValue& b) {
    return a.SameAs(b);
}

// The N x (N + 1) values of a system of order n, row after row.
std::vector<TypedValue> Packed(const EquationState& system, int n) {
    std::vector<TypedValue> values;
    values.reserve(static_cast<std::size_t>(n * (n + 1)));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            values.push_back(system.Typed(i, j));
        }
    }
    return values;
}

// The packed values of order n into A, every other element +0.
void Unpack(const std::vector<TypedValue>& values, int n, EquationState& system) {
    // The values must come from Packed with the same n, since they are read back in its order
    // without a check of their count.
    ClearMatrix(system);
    auto next = values.begin();
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            system.SetTyped(i, j, *next++);
        }
    }
}

} // namespace

EquationDocument::EquationDocument(QObject* parent) : QObject(parent) {
    FState.FRowCount = DefaultOrder;
    // Qt takes an undo limit only while the stack is empty, so it is set here before any step.
    FUndo.setUndoLimit(UndoLimit);
}

bool EquationDocument::Modified() const {
    // The orders are compared first because std::equal takes its length from FKept alone; equal
    // orders make both lists n * (n + 1) long.
    return SystemOrder() != FKeptOrder ||
           !std::equal(FKept.begin(), FKept.end(), Packed(FState, SystemOrder()).begin(), SameValue);
}

SystemSnapshot EquationDocument::Snapshot(const EquationState& system, bool withFile) const {
    SystemSnapshot snapshot;
    snapshot.Order = system.FRowCount;
    snapshot.Elements = Packed(system, system.FRowCount);
    snapshot.WithFile = withFile;
    if (withFile) {
        snapshot.FileName = FFileName;
        snapshot.KeptOrder = FKeptOrder;
        snapshot.Kept = FKept;
    }
    return snapshot;
}

void EquationDocument::PushSystem(StepName name, SystemSnapshot after) {
    // The state before is taken with the same WithFile as the state after, so undo and redo
    // restore the same set of fields. The stack owns the step, and push applies it at once.
    FUndo.push(new SystemStep(*this, std::move(name), Snapshot(FState, after.WithFile), std::move(after)));
    // A value typed after this step must not join an entry step made before it.
    CloseStep();
}

void EquationDocument::PutSnapshot(const SystemSnapshot& snapshot) {
    Changes what = Input;
    if (snapshot.Order != SystemOrder()) {
        FState.FRowCount = snapshot.Order;
        FRefused.KeepWithin(snapshot.Order);
        what |= Order;
    }
    Unpack(snapshot.Elements, snapshot.Order, FState);
    if (snapshot.WithFile) {
        FFileName = snapshot.FileName;
        FKeptOrder = snapshot.KeptOrder;
        FKept = snapshot.Kept;
        what |= FileNameSet;
    }
    // Announced last, when the order, values and file fields agree again, because listeners may
    // read the document at once.
    emit Changed(what);
}

void EquationDocument::PushEntry(int row, int col, const TypedValue& value) {
    const TypedValue before = FState.Typed(row, col);
    // The command before index() is the last one done. On an empty stack this asks for command -1,
    // which gives null, so nothing is joined.
    const auto* top = dynamic_cast<const EntryStep*>(FUndo.command(FUndo.index() - 1));
    const bool joins = top && top->Takes(row, col, FStepSerial);
    // A value typed over the same value changes nothing worth a step.
    if (!joins && SameValue(before, value)) {
        // Still announced, because SetEntry or RestoreEntry may just have changed the cell's
        // refused text though its value stays the same.
        emit Changed(Entry);
        return;
    }
    FUndo.push(new EntryStep(*this, row, col, SystemOrder(), before, value, FStepSerial));
}

void EquationDocument::PutEntry(int row, int col, const TypedValue& value, Change announce) {
    FState.SetTyped(row, col, value);
    // For Entry the refused text is left alone: SetEntry and RestoreEntry have settled it already,
    // and RestoreEntry may have just put one back that must survive the push.
    if (announce != Entry) {
        FRefused.Clear(row, col, SystemOrder());
    }
    emit Changed(announce);
}

bool EquationDocument::SetEntry(int row, int col, const QString& text, char decimalMark) {
    const EntryReading reading = ReadEntry(text.toStdString(), decimalMark);
    if (!reading.Value) {
        // The element keeps its value and no Changed is emitted; the caller learns of the refusal
        // from the result.
        FRefused.Set(row, col, SystemOrder(), text);
        return false;
    }
    FRefused.Clear(row, col, SystemOrder());
    PushEntry(row, col, *reading.Value);
    return true;
}

void EquationDocument::RestoreEntry(int row, int col, const TypedValue& value, const QString* refused) {
    if (refused) {
        FRefused.Set(row, col, SystemOrder(), *refused);
    } else {
        FRefused.Clear(row, col, SystemOrder());
    }
    PushEntry(row, col, value);
}

EquationDocument::PasteOutcome EquationDocument::Paste(int row, int col, const TextBlock& block,
                                                       char decimalMark) {
    if (block.isEmpty()) {
        // An empty block counts as pasted but makes no step.
        return {};
    }
    const int rows = static_cast<int>(block.size());
    int width = 0;
    for (const QStringList& texts : block) {
        width = std::max(width, static_cast<int>(texts.size()));
    }
    // Rows of unequal length never set the order. At (1, 1), 3 rows of 4 values make the order 3
    // with constants, and 3 rows of 3 make it 3 with coefficients alone.
    const bool square = (width == rows || width == rows + 1) &&
                        std::all_of(block.cbegin(), block.cend(),
                                    [width](const QStringList& texts) { return texts.size() == width; });
    const bool setsOrder = row == 1 && col == 1 && rows >= MinOrder && rows <= MaxOrder && square;
    const int n = setsOrder ? rows : SystemOrder();
    // Both ends count: in order 5 at (2, 4) there is room for 4 rows (2 to 5) and 3 values
    // (columns 4 to 6, the last being the constant).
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
    // The texts are read into a copy, so a bad one halfway leaves the document and its refused
    // texts untouched.
    EquationState after = FState;
    ChangeOrder(after, n);
    for (int r = 0; r < rows; ++r) {
        const QStringList& texts = block.at(r);
        // Runs to this row's own length, so the elements beyond a short row keep their values.
        for (int c = 0; c < texts.size(); ++c) {
            const EntryReading reading = ReadEntry(texts.at(c).toStdString(), decimalMark);
            if (!reading.Value) {
                return {false, r + 1, c + 1, texts.at(c)};
            }
            after.SetTyped(row + r, col + c, *reading.Value);
        }
    }
    FRefused.KeepWithin(n);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < block.at(r).size(); ++c) {
            FRefused.Clear(row + r, col + c, n);
        }
    }
    // Without the file fields, the file name and the kept system stay, and Modified() goes on
    // comparing with the last save.
    PushSystem(StepName{StepName::Kind::Paste, row, col, n, {}}, Snapshot(after, false));
    return {};
}

void EquationDocument::SetOrder(int n) {
    n = std::clamp(n, MinOrder, MaxOrder);
    if (n == SystemOrder()) {
        return;
    }
    EquationState after = FState;
    ChangeOrder(after, n);
    PushSystem(StepName{StepName::Kind::Order, 0, 0, n, {}}, Snapshot(after, false));
}

void EquationDocument::Clear() {
    EquationState cleared;
    cleared.FRowCount = SystemOrder();
    // Taken with the file fields so that undo brings the old name and kept system back; the lines
    // below give the new state no name and make it its own kept system, hence unmodified.
    SystemSnapshot after = Snapshot(cleared, true);
    after.FileName.clear();
    after.KeptOrder = cleared.FRowCount;
    after.Kept = after.Elements;
    FRefused.ClearAll();
    PushSystem(StepName{StepName::Kind::New, 0, 0, 0, {}}, std::move(after));
}

EquationDocument::OpenResult EquationDocument::Open(const QString& name) {
    EquationState read;
    ValueCount count;
    // Both are reset first, so whatever is set afterwards belongs to this attempt.
    FOpenProblem.reset();
    FOpenError.reset();
    const QString path = QFileInfo(name).absoluteFilePath();
    try {
        if (LoadEquationFile(NativePath(name), read, &count) != LoadResult::Loaded) {
            FOpenProblem = BadOrderProblem(path, count);
            return OpenResult::FormatWrong;
        }
    } catch (const NumericInputError& error) {
        FOpenProblem = NumberProblem(path, error);
        return OpenResult::FormatWrong;
    } catch (const FileError& error) {
        FOpenError = error;
        return OpenResult::Unreadable;
    }
    FOpenedCount = count;
    SystemSnapshot after = Snapshot(read, true);
    after.FileName = name;
    // A file with values missing or left over was never saved as this
    // system, so it differs from "the saved one" until saved whole.
    after.KeptOrder = count.Whole() ? read.FRowCount : 0;
    // The kept order 0 matches no system, so Modified() is true after such a file is opened.
    after.Kept = count.Whole() ? after.Elements : std::vector<TypedValue>{};
    FRefused.ClearAll();
    PushSystem(StepName{StepName::Kind::Open, 0, 0, 0, QFileInfo(name).fileName()}, std::move(after));
    return OpenResult::Taken;
}

bool EquationDocument::WriteTo(const QString& name) {
    FSaveError.reset();
    try {
        SaveEquationFile(NativePath(name), FState);
    } catch (const FileError& error) {
        FSaveError = error;
        return false;
    }
    return true;
}

bool EquationDocument::Save() {
    if (FFileName.isEmpty()) {
        // Without a name no write was tried; an empty SaveError() tells this from a failed write.
        FSaveError.reset();
        return false;
    }
    if (!WriteTo(FFileName)) {
        return false;
    }
    // Saving is no step: the undo stack stays, and undoing to other values makes the document
    // modified again.
    MarkUnmodified();
    emit Changed(FileNameSet);
    return true;
}

bool EquationDocument::SaveAs(const QString& name) {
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

void EquationDocument::MarkUnmodified() {
    FKeptOrder = SystemOrder();
    FKept = Packed(FState, SystemOrder());
}

void EquationDocument::Reset(int n) {
    FState = EquationState{};
    FState.FRowCount = std::clamp(n, MinOrder, MaxOrder);
    FFileName.clear();
    FRefused.ClearAll();
    // Must follow the new order and the cleared state, since it packs FState as the kept system.
    MarkUnmodified();
    FUndo.clear();
    CloseStep();
    emit Changed(Input | Order | FileNameSet);
}

void EquationDocument::Undo() {
    // The serial moves on both before and after, so a value typed next into the same cell starts a
    // step of its own and does not join the one now on top.
    CloseStep();
    FUndo.undo();
    CloseStep();
}

void EquationDocument::Redo() {
    CloseStep();
    FUndo.redo();
    CloseStep();
}

const StepName* EquationDocument::UndoName() const {
    // Null when nothing is left to undo. The name lives in the step, so the pointer must not be
    // kept past a push or Reset, which can delete that step.
    const auto* step = dynamic_cast<const Step*>(FUndo.command(FUndo.index() - 1));
    return step ? &step->Name() : nullptr;
}

const StepName* EquationDocument::RedoName() const {
    // The command at index() is the next to redo; with none undone the index equals the count and
    // command gives null.
    const auto* step = dynamic_cast<const Step*>(FUndo.command(FUndo.index()));
    return step ? &step->Name() : nullptr;
}

} // namespace kovrin
