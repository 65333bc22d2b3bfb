#pragma once
// An executor the test controls: work handed to it waits until the test
// releases it, then runs on the test's thread, and what it sends back to
// the engine's thread is delivered at once. No test then depends on how fast
// the machine computes.

#include "session/results_engine.h"

#include <QCoreApplication>

#include <functional>
#include <utility>
#include <vector>

namespace kovrin {

// The event loop the engine's deliveries need, made once for all tests.
inline void EnsureApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "session_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

class HeldJobs {
public:
    ResultsEngine::Executor Executor() {
        return [this](std::function<void()> job) { FJobs.push_back(std::move(job)); };
    }
    // The jobs handed over so far, after the engine's own queued starts.
    int Count() {
        QCoreApplication::sendPostedEvents();
        return static_cast<int>(FJobs.size());
    }
    // Runs every job held so far, in the order given, and delivers what they send back.
    void Release() {
        QCoreApplication::sendPostedEvents();
        std::vector<std::function<void()>> jobs;
        jobs.swap(FJobs);
        for (std::function<void()>& job : jobs) {
            job();
        }
        QCoreApplication::sendPostedEvents();
    }

private:
    std::vector<std::function<void()>> FJobs;
};

} // namespace kovrin
