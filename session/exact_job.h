#pragma once
// One exact solve handed to a worker thread: the system as it stood when the
// job was made, the generation it belongs to, and the results once done.
// The window's thread may wait for it a short while; nothing else is shared,
// so the worker never touches the session.

#include "core/equation_state.h"
#include "core/exact_general_solution.h"
#include "core/exact_solver.h"

#include <QMutex>
#include <QWaitCondition>

namespace kovrin {

struct ExactJob {
    ExactJob(unsigned generation, const EquationState& input) : Generation(generation), Input(input) {}

    // On the worker thread: solves Input into Result and says it is done.
    void Run();
    // Waits up to `milliseconds` for Run to end; true when it has.
    bool WaitFor(int milliseconds);

    const unsigned Generation;
    const EquationState Input;
    // Read only once Run has ended; General only for a singular system.
    ExactSolution Result;
    GeneralSolution General;

private:
    QMutex FMutex;
    QWaitCondition FDone;
    bool FFinished = false;
};

} // namespace kovrin
