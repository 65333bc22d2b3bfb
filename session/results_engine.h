#pragma once
// The results of the system: the 80-bit elimination, done at once, and the
// exact results, computed on the engine's own workers. Every computation
// takes a copy of the system, so an edit never reaches a computation under
// way; it is told to the engine (Stop, Drop), which asks the computation to
// stop at its next part and never shows what it gives.
//
// Contract:
// - Solve eliminates a copy of the system in 80 bits; with exact results on
//   and within the cost limit (session/exact_outcome.h) it starts them and
//   waits for them up to the engine's wait where they are predicted to come
//   within it; others start when the event loop comes round, so that of
//   several Solves in one go only the last is computed. Results that come later replace
//   the rounded ones: Changed(Results), then Arrived. Solve never throws: an
//   overflow of the elimination is the answer Overflowed (only where no
//   exact results can be had; while they are computed the answer is
//   Computing).
// - A newer Solve, Stop (an edit: the rounded results stay, said to be
//   interrupted), Drop (a new order: no results at all) and switching exact
//   results off each ask a running computation to stop; it ends at its next
//   part and its results are dropped.
// - Run starts any other work on the same workers, one lane per kind of
//   work: a newer Run in a lane asks the older to stop, and done is called on
//   the engine's thread only for work not asked to stop.
// - The steps of a system are made here, once whatever form shows them:
//   Steps at once on the caller's thread, RunSteps on the lane for the
//   steps.
// - Nothing here shows or formats anything; the engine is used from one
//   thread, the one it lives in.

#include "core/equation_state.h"
#include "session/changes.h"
#include "session/computed_steps.h"
#include "session/exact_outcome.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

namespace kovrin {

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

class ResultsEngine : public QObject, public ChangeFlags {
    Q_OBJECT
public:
    // Runs a job on some thread. The engine's own pool by default; a test
    // gives one it controls.
    using Executor = std::function<void(std::function<void()>)>;
    explicit ResultsEngine(QObject* parent = nullptr);
    ResultsEngine(Executor executor, int waitMs, QObject* parent = nullptr);
    // Asks every computation to stop and waits for the workers.
    ~ResultsEngine() override;

    enum class Answer { Solved, NotSolved, Overflowed, Computing };
    Answer Solve(const EquationState& system, bool exact);
    // Off drops exact results and any computation; on computes them for the
    // rounded results shown, as Solve would (fresh: they belong to the system
    // as it stands). Regular false when they arrived at once and say singular.
    void SetExactEnabled(bool enabled, bool fresh);
    // True when a computation was stopped: the results shown are then the
    // rounded ones of an interrupted run.
    bool Stop();
    void Drop();

    // The elimination: a copy of the system solved, with its workspace.
    const EquationState& Rounded() const { return FRounded; }
    bool Eliminated() const { return FEliminated; }
    bool Overflowed() const { return FOverflowed; }
    Extended Condition() const { return FCondition; }
    // Exact results of a regular system, or null.
    const ExactSolution* Exact() const;
    // Exact results of a system singular as typed, or null.
    const GeneralSolution* General() const;
    bool Computing() const { return static_cast<bool>(FJob); }
    bool HasResults() const;
    ResultSource Source() const;

    enum class Lane { Steps };
    // The stop of the work started: a caller that may end before the engine
    // asks it to stop there, and its done is then never called.
    template <class T>
    std::stop_source Run(Lane lane, std::function<T(std::stop_token)> work, std::function<void(T)> done);

    // The steps of a copy of system in one arithmetic (exact or 80-bit).
    // Steps never gives nullopt; done gets nullopt only where the work was
    // stopped, which it never sees (as for Run).
    static std::optional<ComputedSteps> Steps(const EquationState& system, bool exact);
    std::stop_source RunSteps(const EquationState& system, bool exact,
                              std::function<void(std::optional<ComputedSteps>)> done);

signals:
    void Changed(kovrin::ChangeFlags::Changes what);
    // Exact results arrived after Solve returned; regular false means the
    // system has no unique solution after all (General says which).
    void Arrived(bool regular);

private:
    // From a worker: delivery runs on the engine's thread, in the order
    // posted, unless the engine is gone by then.
    void Post(std::function<void()> delivery);
    Q_INVOKABLE void DeliverMail();
    void Start(std::function<void(std::stop_token)> work, std::stop_source& lane);
    // Starts the exact results of FRounded's system; true when they are in.
    bool StartExact();
    void Launch(const std::shared_ptr<ExactJob>& job);
    void Finished(const std::shared_ptr<ExactJob>& job);
    void Take(ExactOutcome outcome);
    void StopJob();

    Executor FExecutor;
    QThreadPool FPool;
    int FWaitMs = ExactWaitMs;
    EquationState FRounded;
    bool FEliminated = false;
    bool FOverflowed = false;
    Extended FCondition = 0;
    bool FExactEnabled = true;
    std::optional<ExactOutcome> FExact;
    // Why results shown are the elimination's.
    ResultSource FWhyRounded = ResultSource::RoundedSwitchedOff;
    std::shared_ptr<ExactJob> FJob;
    std::stop_source FStepsLane;
    std::mutex FMailMutex;
    std::vector<std::function<void()>> FMail;
};

template <class T>
std::stop_source ResultsEngine::Run(Lane, std::function<T(std::stop_token)> work,
                                    std::function<void(T)> done) {
    // The engine outlives its work: its destructor waits for the workers.
    Start(
        [this, work = std::move(work), done = std::move(done)](std::stop_token stop) {
            auto value = std::make_shared<T>(work(stop));
            if (stop.stop_requested()) {
                return;
            }
            Post([stop, value, done] {
                if (!stop.stop_requested()) {
                    done(std::move(*value));
                }
            });
        },
        FStepsLane);
    return FStepsLane;
}

} // namespace kovrin
