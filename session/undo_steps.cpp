/*
 * Undoes and redoes edits by writing stored values back into the document, which the steps hold by
 * reference and which must outlive them. An EntryStep covers one cell and can grow by merging,
 * while a SystemStep puts back whole snapshots.
 */
#include "session/undo_steps.h"

#include "session/equation_document.h"

#include <cmath>

namespace kovrin {

EntryStep::EntryStep(EquationDocument& document, int row, int col, int order, TypedValue before,
                     TypedValue after, int serial)
    : Step(StepName{StepName::Kind::Entry, row, col, order, {}}), FDocument(document),
      FBefore(std::move(before)), FAfter(std::move(after)), FSerial(serial) {}

void EntryStep::undo() {
    FDocument.PutEntry(FName.Row, FName.Col, FBefore, EquationDocument::Input);
}

void EntryStep::redo() {
    // Only the first run passes Entry; a redo after an undo passes Input, as undo does.
    FDocument.PutEntry(FName.Row, FName.Col, FAfter,
                       FTyped ? EquationDocument::Entry : EquationDocument::Input);
    FTyped = false;
}

bool EntryStep::Takes(int row, int col, int serial) const {
    return row == FName.Row && col == FName.Col && serial == FSerial;
}

bool EntryStep::mergeWith(const QUndoCommand* other) {
    const auto* later = dynamic_cast<const EntryStep*>(other);
    if (!later || !Takes(later->FName.Row, later->FName.Col, later->FSerial)) {
        return false;
    }
    // The stack has already run the later step's redo, so only its value is taken over. FBefore
    // stays: 2 to 3 merged with 3 to 2 becomes 2 to 2, which is marked obsolete.
    FAfter = later->FAfter;
    setObsolete(FAfter.SameAs(FBefore));
    return true;
}

SystemStep::SystemStep(EquationDocument& document, StepName name, SystemSnapshot before, SystemSnapshot after)
    : Step(std::move(name)), FDocument(document), FBefore(std::move(before)), FAfter(std::move(after)) {}

void SystemStep::undo() {
    FDocument.PutSnapshot(FBefore);
}

void SystemStep::redo() {
    FDocument.PutSnapshot(FAfter);
}

} // namespace kovrin
