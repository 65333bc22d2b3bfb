/*
 * Solves on a worker thread and publishes the results and the finished flag together under one
 * mutex, which WaitFor shares.
 */
#include "session/exact_job.h"

#include "core/flint_thread.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

namespace kovrin {

void ExactJob::Run() {
    ExactSolution solved;
    GeneralSolution general;
    {
        const FlintThreadCleanup cleanup;
        solved = SolveExactly(Input);
        if (!solved.Regular) {
            general = ClassifyExactly(Input);
        }
    }
    const QMutexLocker lock(&FMutex);
    Result = std::move(solved);
    General = std::move(general);
    FFinished = true;
    FDone.wakeAll();
}

bool ExactJob::WaitFor(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    QMutexLocker lock(&FMutex);
    // A wake-up may be spurious, so the flag decides; the fixed deadline keeps repeated waits
    // within the time first given.
    while (!FFinished) {
        if (!FDone.wait(&FMutex, deadline)) {
            return FFinished;
        }
    }
    return true;
}

} // namespace kovrin
