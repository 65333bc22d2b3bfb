#include "session/results_engine.h"

#include "core/condition_number.h"
#include "core/elimination.h"
#include "core/flint_thread.h"
#include "session/thread_handover.h"

#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kovrin {

// One exact computation: the system as it stood when it began and, once
// done, its outcome. The engine's thread may wait for it a short while.
struct ExactJob {
    explicit ExactJob(const EquationState& system) : System(system) {}

    void Run(std::stop_token stop) {
        ExactOutcome outcome;
        {
            const FlintThreadCleanup cleanup;
            outcome = ComputeExact(System, stop);
        }
        const std::lock_guard lock(Mutex);
        Outcome = std::move(outcome);
        Finished = true;
        Done.notify_all();
    }
    // True when Run has ended within the time.
    bool WaitFor(int milliseconds) {
        std::unique_lock lock(Mutex);
        return Done.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return Finished; });
    }
    // Once Run has ended.
    ExactOutcome Take() {
        const std::lock_guard lock(Mutex);
        return std::move(Outcome);
    }

    const EquationState System;
    std::stop_source Stop;
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    ExactOutcome Outcome;
};

ResultsEngine::ResultsEngine(QObject* parent) : ResultsEngine(Executor(), ExactWaitMs, parent) {}

ResultsEngine::ResultsEngine(Executor executor, int waitMs, QObject* parent)
    : QObject(parent), FExecutor(std::move(executor)), FWaitMs(waitMs) {
    // Room for the newest computation beside stale ones still in a part
    // they cannot leave (one call of FLINT, bounded by the cost limit).
    FPool.setMaxThreadCount(std::max(4, QThread::idealThreadCount() + 2));
    if (!FExecutor) {
        FExecutor = [this](std::function<void()> job) {
            std::function<void()> run = [job = std::move(job)] {
                TakeOver();
                job();
            };
            HandOver();
            FPool.start(std::move(run));
        };
    }
}

ResultsEngine::~ResultsEngine() {
    StopJob();
    FStepsLane.request_stop();
    FPool.waitForDone();
    const std::lock_guard lock(FMailMutex);
    FMail.clear();
}

std::optional<ComputedSteps> ResultsEngine::Steps(const EquationState& system, bool exact) {
    return ComputeSteps(system, exact);
}

std::stop_source ResultsEngine::RunSteps(const EquationState& system, bool exact,
                                         std::function<void(std::optional<ComputedSteps>)> done) {
    return Run<std::optional<ComputedSteps>>(
        Lane::Steps,
        [system, exact](std::stop_token stop) {
            const FlintThreadCleanup cleanup;
            return ComputeSteps(system, exact, std::move(stop));
        },
        std::move(done));
}

void ResultsEngine::Post(std::function<void()> delivery) {
    {
        const std::lock_guard lock(FMailMutex);
        FMail.push_back(std::move(delivery));
    }
    // By name: the call carries no data of ours across, the mail does.
    QMetaObject::invokeMethod(this, "DeliverMail", Qt::QueuedConnection);
}

void ResultsEngine::DeliverMail() {
    std::vector<std::function<void()>> mail;
    {
        const std::lock_guard lock(FMailMutex);
        mail.swap(FMail);
    }
    for (const std::function<void()>& delivery : mail) {
        delivery();
    }
}

void ResultsEngine::Start(std::function<void(std::stop_token)> work, std::stop_source& lane) {
    lane.request_stop();
    lane = std::stop_source();
    FExecutor([work = std::move(work), stop = lane.get_token()] { work(stop); });
}

ResultsEngine::Answer ResultsEngine::Solve(const EquationState& system, bool exact) {
    StopJob();
    FExact.reset();
    FExactEnabled = exact;
    FRounded = system;
    FEliminated = true;
    FOverflowed = false;
    try {
        Eliminate(FRounded);
        FCondition = ConditionNumber(FRounded);
    } catch (const FloatingPointOverflow&) {
        FOverflowed = true;
    }
    if (StartExact()) {
        return FExact->What == ExactOutcome::Kind::Solved ? Answer::Solved : Answer::NotSolved;
    }
    if (Computing()) {
        return Answer::Computing;
    }
    if (FOverflowed) {
        return Answer::Overflowed;
    }
    return FRounded.FSolved ? Answer::Solved : Answer::NotSolved;
}

bool ResultsEngine::StartExact() {
    if (!FExactEnabled) {
        FWhyRounded = ResultSource::RoundedSwitchedOff;
        return false;
    }
    if (!ExactAffordable(FRounded)) {
        FWhyRounded = ResultSource::RoundedTooCostly;
        return false;
    }
    auto job = std::make_shared<ExactJob>(FRounded);
    FJob = job;
    // Waiting for results that will not come within the wait would only
    // hold up the rounded ones, and a burst of Solves would pile the waits up.
    if (PredictExactSeconds(FRounded) * 1000 > FWaitMs) {
        // Started when the event loop comes round, so that of several Solves
        // in one go (a paste and Solve, a script) only the last one runs.
        QMetaObject::invokeMethod(
            this,
            [this, job] {
                if (job == FJob) {
                    Launch(job);
                }
            },
            Qt::QueuedConnection);
        return false;
    }
    Launch(job);
    if (job->WaitFor(FWaitMs)) {
        FJob.reset();
        Take(job->Take());
        return true;
    }
    return false;
}

void ResultsEngine::Launch(const std::shared_ptr<ExactJob>& job) {
    FExecutor([this, job, stop = job->Stop.get_token()] {
        job->Run(stop);
        if (!stop.stop_requested()) {
            Post([this, job] { Finished(job); });
        }
    });
}

void ResultsEngine::Finished(const std::shared_ptr<ExactJob>& job) {
    // Taken already by the wait, or replaced or stopped since it began.
    if (job != FJob) {
        return;
    }
    FJob.reset();
    Take(job->Take());
    emit Changed(Results);
    emit Arrived(FExact->What == ExactOutcome::Kind::Solved);
}

void ResultsEngine::Take(ExactOutcome outcome) {
    if (outcome.What == ExactOutcome::Kind::Solved || outcome.What == ExactOutcome::Kind::Singular) {
        FExact = std::move(outcome);
    } else {
        FExact.reset();
    }
}

void ResultsEngine::SetExactEnabled(bool enabled, bool fresh) {
    FExactEnabled = enabled;
    if (!enabled) {
        StopJob();
        FExact.reset();
        FWhyRounded = ResultSource::RoundedSwitchedOff;
        emit Changed(Results);
        return;
    }
    const bool exactIn = fresh && FRounded.FSolved && !FExact && !Computing() && StartExact();
    emit Changed(Results);
    if (exactIn && !Exact()) {
        emit Arrived(false);
    }
}

bool ResultsEngine::Stop() {
    if (!Computing()) {
        return false;
    }
    StopJob();
    FWhyRounded = ResultSource::RoundedInterrupted;
    return true;
}

void ResultsEngine::Drop() {
    StopJob();
    FExact.reset();
    FRounded.FSolved = false;
    FEliminated = false;
}

const ExactSolution* ResultsEngine::Exact() const {
    return FExact && FExact->What == ExactOutcome::Kind::Solved ? &FExact->Solution : nullptr;
}

const GeneralSolution* ResultsEngine::General() const {
    return FExact && FExact->What == ExactOutcome::Kind::Singular ? &FExact->General : nullptr;
}

bool ResultsEngine::HasResults() const {
    return FExact ? Exact() != nullptr : FRounded.FSolved;
}

ResultSource ResultsEngine::Source() const {
    if (FExact) {
        return FOverflowed ? ResultSource::ExactOverflowed : ResultSource::Exact;
    }
    if (Computing()) {
        return ResultSource::Computing;
    }
    return HasResults() ? FWhyRounded : ResultSource::None;
}

void ResultsEngine::StopJob() {
    if (FJob) {
        FJob->Stop.request_stop();
        FJob.reset();
    }
}

} // namespace kovrin
