#pragma once
// The user's steps as QUndoStack commands: one typed cell value, a paste, a
// change of N, New and Open. Each step does its edit in redo(), which the
// stack runs when the step is pushed; undo and redo put the values kept in
// the step into the document exactly (the sign of a zero included).
//
// A cell's step takes in the later values typed into the same cell while its
// editing lasts (the same Serial); one that ends at the value it began with
// is dropped. Paste and N keep the order and every element; New and Open
// also the file name and the system a save last matched.

#include "core/equation_state.h"
#include "core/typed_value.h"

#include <QString>
#include <QUndoCommand>

#include <cstdint>
#include <vector>

namespace kovrin {

class EquationDocument;

// What a step did, for the text of the menu items.
struct StepName {
    enum class Kind { Entry, Paste, Order, New, Open };
    Kind What = Kind::Entry;
    int Row = 0;
    int Col = 0;
    // Entry: the order then, so a constant (Col = Order + 1) is named so.
    int Order = 0;
    // Open: the file's name.
    QString File;
};

// The whole system as a step keeps it: the N x (N + 1) values of its order,
// row after row (an element beyond them is +0 and is never seen: a larger
// order clears it), and with a file the name and the system a save last
// matched, in the same way.
struct SystemSnapshot {
    int32_t Order = 0;
    std::vector<TypedValue> Elements;
    bool WithFile = false;
    QString FileName;
    int32_t KeptOrder = 0;
    std::vector<TypedValue> Kept;
};

class Step : public QUndoCommand {
public:
    explicit Step(StepName name) : FName(std::move(name)) {}
    const StepName& Name() const { return FName; }

protected:
    StepName FName;
};

class EntryStep final : public Step {
public:
    static constexpr int MergeId = 1;
    EntryStep(EquationDocument& document, int row, int col, int order, TypedValue before, TypedValue after,
              int serial);
    void undo() override;
    void redo() override;
    int id() const override { return MergeId; }
    bool mergeWith(const QUndoCommand* other) override;
    // True when a value for (row, col) typed in this editing joins this step.
    bool Takes(int row, int col, int serial) const;

private:
    EquationDocument& FDocument;
    TypedValue FBefore;
    TypedValue FAfter;
    int FSerial;
    // The first redo is the typing itself: the editor still shows the text.
    bool FTyped = true;
};

class SystemStep final : public Step {
public:
    SystemStep(EquationDocument& document, StepName name, SystemSnapshot before, SystemSnapshot after);
    void undo() override;
    void redo() override;

private:
    EquationDocument& FDocument;
    SystemSnapshot FBefore;
    SystemSnapshot FAfter;
};

} // namespace kovrin
