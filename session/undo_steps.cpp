#include "session/undo_steps.h"

#include "session/session.h"

#include <cmath>

namespace kovrin {

EntryStep::EntryStep(Session& session, int row, int col, int order, Extended before, Extended after,
                     int serial)
    : Step(StepName{StepName::Kind::Entry, row, col, order, {}}), FSession(session), FBefore(before),
      FAfter(after), FSerial(serial) {}

void EntryStep::undo() {
    FSession.PutEntry(FName.Row, FName.Col, FBefore);
}

void EntryStep::redo() {
    if (!FirstRedo()) {
        FSession.PutEntry(FName.Row, FName.Col, FAfter);
    }
}

bool EntryStep::Takes(int row, int col, int serial) const {
    return row == FName.Row && col == FName.Col && serial == FSerial;
}

bool EntryStep::mergeWith(const QUndoCommand* other) {
    const auto* later = dynamic_cast<const EntryStep*>(other);
    if (!later || !Takes(later->FName.Row, later->FName.Col, later->FSerial)) {
        return false;
    }
    FAfter = later->FAfter;
    setObsolete(FAfter == FBefore && std::signbit(FAfter) == std::signbit(FBefore));
    return true;
}

SystemStep::SystemStep(Session& session, StepName name, SystemSnapshot before, SystemSnapshot after)
    : Step(std::move(name)), FSession(session), FBefore(std::move(before)), FAfter(std::move(after)) {}

void SystemStep::undo() {
    FSession.PutSnapshot(FBefore);
}

void SystemStep::redo() {
    if (!FirstRedo()) {
        FSession.PutSnapshot(FAfter);
    }
}

} // namespace kovrin
