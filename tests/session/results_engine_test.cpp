/*
 * Checks how ResultsEngine replaces, stops and delivers computations. HeldJobs supplies the
 * executor of the fixture's engine, so jobs wait until Release and a test can act on the engine
 * while they are pending. Solve answers at once; after Release the Arrived spy counts deliveries,
 * and Source, HasResults and Exact tell what is left to show. The last test gives its engine an
 * empty executor instead and has to wait on the event loop, because the work then runs on other
 * threads.
 */
#include "session/results_engine.h"

#include "tests/session/held_jobs.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kovrin {
namespace {

// Order 2, row after row: a11 a12 b1 a21 a22 b2.
EquationState System(std::initializer_list<Extended> values) {
    EquationState system;
    system.FRowCount = 2;
    int k = 0;
    for (const Extended value : values) {
        // The sixth value, k = 5, goes to row 5 / 3 + 1 = 2 and column 5 % 3 + 1 = 3.
        system.A(k / 3 + 1, k % 3 + 1) = value;
        ++k;
    }
    return system;
}

// Dereferences Exact(), so it may be called only once an exact result is there.
std::string FirstUnknown(const ResultsEngine& engine) {
    return engine.Exact()->Solution[0].Reduced().NumeratorText() + "/" +
           engine.Exact()->Solution[0].Reduced().DenominatorText();
}

class Engine : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    // Declared before engine, which takes the executor while it is constructed; members die in
    // reverse order, so the held jobs also outlive the engine.
    HeldJobs held;
    ResultsEngine engine{held.Executor(), 0};
};

TEST_F(Engine, ANewerSolveStopsTheOlderAndOnlyItsResultsArrive) {
    QSignalSpy arrived(&engine, &ResultsEngine::Arrived);
    EXPECT_EQ(engine.Solve(System({2, 1, 3, 1, 3, 5}), true), ResultsEngine::Answer::Computing);
    ASSERT_EQ(held.Count(), 1); // started once the event loop came round
    EXPECT_EQ(engine.Solve(System({1, 0, 1, 0, 3, 1}), true), ResultsEngine::Answer::Computing);
    ASSERT_EQ(held.Count(), 2);
    held.Release();
    ASSERT_EQ(arrived.count(), 1);
    // The first system would give 4/5 (2x + y = 3, x + 3y = 5), so 1/1 shows that the newer one
    // arrived.
    EXPECT_EQ(FirstUnknown(engine), "1/1");
    EXPECT_EQ(engine.Source(), ResultSource::Exact);
}

TEST_F(Engine, OfSolvesInOneGoOnlyTheLastIsComputed) {
    QSignalSpy arrived(&engine, &ResultsEngine::Arrived);
    for (int k = 1; k <= 5; ++k) {
        engine.Solve(System({1, 0, static_cast<Extended>(k), 0, 3, 1}), true);
    }
    EXPECT_EQ(held.Count(), 1);
    held.Release();
    ASSERT_EQ(arrived.count(), 1);
    EXPECT_EQ(FirstUnknown(engine), "5/1");
}

TEST_F(Engine, AStopAskedForEndsTheComputationBeforeItsNextPart) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(ComputeExact(System({2, 1, 3, 1, 3, 5}), stop.get_token()).What, ExactOutcome::Kind::Cancelled);
}

struct SourceCase {
    const char* Name;
    void (*After)(ResultsEngine&);
    ResultSource Expected;
    bool Results;
};

const SourceCase kSources[] = {
    {"AnEditKeepsTheRoundedResults", [](ResultsEngine& e) { e.Stop(); }, ResultSource::RoundedInterrupted,
     true},
    {"ANewOrderDropsEveryResult", [](ResultsEngine& e) { e.Drop(); }, ResultSource::None, false},
    {"SwitchingOffKeepsTheRoundedResults", [](ResultsEngine& e) { e.SetExactEnabled(false, true); },
     ResultSource::RoundedSwitchedOff, true},
};

class EngineSource : public Engine, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(EngineSource, WhatStopsAComputationDecidesWhatIsShown) {
    QSignalSpy arrived(&engine, &ResultsEngine::Arrived);
    engine.Solve(System({2, 1, 3, 1, 3, 5}), true);
    // Acts while the job is still held, so the release that follows finds a computation nobody
    // waits for.
    GetParam().After(engine);
    held.Release();
    EXPECT_EQ(arrived.count(), 0);
    EXPECT_EQ(engine.Source(), GetParam().Expected);
    EXPECT_EQ(engine.HasResults(), GetParam().Results);
    EXPECT_EQ(engine.Exact(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stops, EngineSource, ::testing::ValuesIn(kSources),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(Engine, AnOverflowIsAnAnswerNotAnException) {
    // Each 1e3000 fits an 80-bit long double, whose largest value is about 1.2e4932, but their
    // product 1e6000 does not.
    const EquationState overflowing = System({1e3000L, 0, 1, 0, 1e3000L, 1});
    EXPECT_EQ(engine.Solve(overflowing, false), ResultsEngine::Answer::Overflowed);
    EXPECT_EQ(engine.Source(), ResultSource::None);
    EXPECT_EQ(engine.Solve(overflowing, true), ResultsEngine::Answer::Computing);
    held.Release();
    EXPECT_EQ(engine.Source(), ResultSource::ExactOverflowed);
}

TEST_F(Engine, OnlyTheNewestWorkOfALaneIsDelivered) {
    std::vector<int> delivered;
    std::vector<bool> askedToStop;
    for (int k = 1; k <= 3; ++k) {
        engine.Run<int>(
            ResultsEngine::Lane::Steps,
            [k, &askedToStop](std::stop_token stop) {
                // Replaced jobs still run when released: they see the stop request, and the value
                // they return is dropped.
                askedToStop.push_back(stop.stop_requested());
                return k;
            },
            [&delivered](int value) { delivered.push_back(value); });
    }
    held.Release();
    EXPECT_EQ(askedToStop, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(delivered, std::vector<int>{3});
}

// The engine's own workers: results computed on another thread reach the
// engine's thread, and of a burst of Solves only the last system's arrive.
TEST_F(Engine, OwnWorkersDeliverTheLastOfABurst) {
    ResultsEngine threaded(ResultsEngine::Executor(), 0);
    QSignalSpy arrived(&threaded, &ResultsEngine::Arrived);
    for (int k = 1; k <= 20; ++k) {
        threaded.Solve(System({1, 0, static_cast<Extended>(k), 0, 3, 1}), true);
        // 20 is even, so the burst ends on a Stop and the Solve after the loop is the only one
        // left to deliver.
        if (k % 2 == 0) {
            threaded.Stop();
        }
    }
    threaded.Solve(System({1, 0, 7, 0, 3, 1}), true);
    // A wait begun after the signal has already come would sit out the whole minute and fail.
    if (threaded.Computing()) {
        ASSERT_TRUE(arrived.wait(60000));
    }
    EXPECT_EQ(FirstUnknown(threaded), "7/1");
    // Delivers what is still queued for this thread, so that a late second arrival would be
    // counted below.
    QCoreApplication::sendPostedEvents();
    EXPECT_LE(arrived.count(), 1);
}

} // namespace
} // namespace kovrin
