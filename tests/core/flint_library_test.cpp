#include "core/exact_solver.h"
#include "core/flint_library.h"
#include "core/flint_thread.h"
#include "core/quotient.h"
#include "core/rational.h"

#include <gtest/gtest.h>

#include <link.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace kovrin {
namespace {

bool ModuleLoaded(const char* name) {
    struct Search {
        const char* Name;
        bool Found;
    } search{name, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, s->Name) != nullptr) {
                s->Found = true;
            }
            return 0;
        },
        &search);
    return search.Found;
}

std::string Libraries() {
    const auto state = [](const char* name) { return std::string(ModuleLoaded(name) ? "in" : "out"); };
    return "flint " + state("libflint.so") + ", gmp " + state("libgmp.so") + ", told " +
           (FlintLoaded() ? "in" : "out");
}

std::string Text(const Quotient& value) {
    const Rational reduced = value.Reduced();
    return reduced.IsInteger() ? reduced.NumeratorText()
                               : reduced.NumeratorText() + "/" + reduced.DenominatorText();
}

// 2 x1 + x2 = 3 + k, x1 + 3 x2 = 5: x = ((4 + 3k)/5, (7 - k)/5).
std::string SolutionText(int k) {
    EquationState state;
    state.FRowCount = 2;
    state.A(1, 1) = 2;
    state.A(1, 2) = 1;
    state.A(1, 3) = 3 + k;
    state.A(2, 1) = 1;
    state.A(2, 2) = 3;
    state.A(2, 3) = 5;
    const ExactSolution exact = SolveExactly(state);
    return exact.Regular ? Text(exact.Solution[0]) + " " + Text(exact.Solution[1]) : "singular";
}

// Run as a fresh process: what the program does before its first exact
// result must not bring FLINT in, and the first calls, made by several
// threads at once, load it once and compute right.
[[noreturn]] void FirstExactResults() {
    std::string report = "start: " + Libraries() + "\n";
    {
        // What exists before any exact value: empty values, and a worker
        // thread that ends without having computed exactly.
        const Rational empty;
        const Quotient none;
        std::thread([] { const FlintThreadCleanup cleanup; }).join();
        report += "no exact value yet: " + Libraries() + "\n";
    }
    std::vector<std::string> solutions(4);
    std::vector<std::thread> threads;
    for (int k = 0; k < 4; ++k) {
        threads.emplace_back([k, &solutions] {
            const FlintThreadCleanup cleanup;
            solutions[static_cast<std::size_t>(k)] = SolutionText(k);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    report += "solved: " + Libraries() + "\n";
    for (const std::string& solution : solutions) {
        report += "x = " + solution + "\n";
    }
    std::fputs(report.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(0);
}

// In a process of its own (threadsafe style runs the child from the start),
// since any earlier exact test of this program loads FLINT for good.
TEST(FlintLibraryDeathTest, LoadedByTheFirstExactComputationOnly) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FirstExactResults(), ::testing::ExitedWithCode(0),
                "start: flint out, gmp out, told out\n"
                "no exact value yet: flint out, gmp out, told out\n"
                "solved: flint in, gmp in, told in\n"
                "x = 4/5 7/5\n"
                "x = 7/5 6/5\n"
                "x = 2 1\n"
                "x = 13/5 4/5\n");
    GTEST_FLAG_SET(death_test_style, style);
}

// A library that cannot be loaded ends the process at the first exact
// computation with a message naming the library and why. The child finds a
// file that is no library first under FLINT's soname.
TEST(FlintLibraryDeathTest, UnloadableLibraryEndsWithItsNameAndReason) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kovrin-flint-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / KOVRIN_FLINT_SONAME) << "no library";
    const char* const previous = std::getenv("LD_LIBRARY_PATH");
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("LD_LIBRARY_PATH", (folder.string() + (previous != nullptr ? ":" + kept : "")).c_str(), 1);
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Rational(1, 2), "cannot load the exact arithmetic library " KOVRIN_FLINT_SONAME ": .*" +
                                     (folder / KOVRIN_FLINT_SONAME).string());
    GTEST_FLAG_SET(death_test_style, style);
    if (previous != nullptr) {
        ::setenv("LD_LIBRARY_PATH", kept.c_str(), 1);
    } else {
        ::unsetenv("LD_LIBRARY_PATH");
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace kovrin
