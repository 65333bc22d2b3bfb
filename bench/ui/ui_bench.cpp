// A full refresh of the window at N = 25 (RefreshView, then the sizing pass)
// against a baseline that only puts the same 1,350 texts into plain
// QTableWidgets and measures each with QFontMetrics. Run with
// QT_QPA_PLATFORM=offscreen; the ratios to the baseline are the figures to
// watch: FullRefresh shows the values unchanged, FullRefreshNewForm after a
// display change that gives every value a new text.
//
// StepsNewForm is what a change of precision costs the open Steps window at
// N = 25 (new texts, the table reset, the column widths), on a system of
// 19-digit values with exponents near +-190 whose exact steps take seconds;
// it is set against FullRefreshNewForm, the main grids' part of the same
// change. StepsNewFormPainted adds the painting of the cells in view;
// StepsNewFractionForm is the same change in the Fraction form.
// StepsRecomputed is one exact elimination of that system, what each such
// change cost while the window recomputed its steps.
//
// OpenFractions opens and shows a 25 x 25 system of fractions with 6-digit
// numerators and denominators, OpenDecimals the same with 6-digit decimals:
// reading the file, the 80-bit elimination and the refresh of the grids
// (exact results off: their cost is exact_bench's).

#include "core/entry_rule.h"
#include "core/equation_state.h"
#include "files/equation_file.h"
#include "session/session_steps.h"
#include "ui/adapters/string_grid.h"
#include "ui/main_window.h"
#include "ui/steps_window.h"

#include "../ratio_reporter.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using kovrin::StringGrid;
using kovrin::TMainWindow;

constexpr int Order = 25;

// A solved 25 x 25 system whose results have long texts; the settings file
// lies in a folder of its own.
std::unique_ptr<TMainWindow> SolvedWindow(const QTemporaryDir& folder) {
    auto window = std::make_unique<TMainWindow>(
        kovrin::WindowSetup{folder.filePath(QStringLiteral("kovrin.ini")), {'.', ','}});
    window->show();
    QApplication::processEvents();
    kovrin::Session& session = window->Model();
    session.SetOrder(Order);
    for (int i = 1; i <= Order; ++i) {
        for (int j = 1; j <= Order; ++j) {
            session.SetEntry(i, j, QString::number(i == j ? 30.0 + i : 1.0 / (i + j), 'g', 12));
        }
        session.SetEntry(i, Order + 1, QString::number(i * 3.7, 'g', 12));
    }
    session.Solve();
    QApplication::processEvents();
    return window;
}

std::vector<std::vector<QString>> GridTexts(const TMainWindow& window) {
    std::vector<std::vector<QString>> texts;
    for (const char* name : {"GridInpMatrix", "GridInpVector", "GridInverse", "GridSolution"}) {
        const auto* grid = window.findChild<StringGrid*>(QString::fromLatin1(name));
        // The data cells of all four grids and the column headers of the two
        // square ones: the 1,350 texts that change with N.
        const bool square = grid->ColCount() > 2;
        std::vector<QString> cells;
        for (int r = square ? 0 : 1; r <= Order; ++r) {
            for (int c = 1; c < grid->ColCount(); ++c) {
                cells.push_back(grid->Cells(c, r));
            }
        }
        texts.push_back(std::move(cells));
    }
    return texts;
}

void FullRefresh(benchmark::State& state) {
    const QTemporaryDir folder;
    const auto window = SolvedWindow(folder);
    for (auto _ : state) {
        window->RefreshView();
        window->FitGrids();
    }
}
BENCHMARK(FullRefresh)->Unit(benchmark::kMicrosecond);

// The same after a change that gives every number a new text: the precision
// steps between 6 and 7, so each refill formats and measures all 1,350 texts.
void FullRefreshNewForm(benchmark::State& state) {
    const QTemporaryDir folder;
    const auto window = SolvedWindow(folder);
    int precision = 6;
    for (auto _ : state) {
        precision = precision == 6 ? 7 : 6;
        window->Model().SetPrecision(precision);
        window->FitGrids();
    }
}
BENCHMARK(FullRefreshNewForm)->Unit(benchmark::kMicrosecond);

void PlainTablesBaseline(benchmark::State& state) {
    const QTemporaryDir folder;
    const auto window = SolvedWindow(folder);
    const auto texts = GridTexts(*window);
    std::size_t count = 0;
    std::vector<std::unique_ptr<QTableWidget>> tables;
    for (const auto& cells : texts) {
        count += cells.size();
        auto table = std::make_unique<QTableWidget>(Order + 1, Order + 1);
        table->setFont(window->findChild<StringGrid*>(QStringLiteral("GridInpMatrix"))->font());
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const auto row = static_cast<int>(k) / (Order + 1);
            const auto col = static_cast<int>(k) % (Order + 1);
            table->setItem(row, col, new QTableWidgetItem);
        }
        tables.push_back(std::move(table));
    }
    for (auto _ : state) {
        int widest = 0;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const QFontMetrics metrics(tables[t]->font());
            const auto& cells = texts[t];
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const auto row = static_cast<int>(k) / (Order + 1);
                const auto col = static_cast<int>(k) % (Order + 1);
                tables[t]->item(row, col)->setText(cells[k]);
                widest = std::max(widest, metrics.horizontalAdvance(cells[k]));
            }
        }
        benchmark::DoNotOptimize(widest);
    }
    state.counters["texts"] = static_cast<double>(count);
}
BENCHMARK(PlainTablesBaseline)->Unit(benchmark::kMicrosecond);

// d.ddddddddddddddddddE+-e with e in 170..210 and either sign.
QString WideDecimal(std::mt19937& generator) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(170, 210);
    std::uniform_int_distribution<int> coin(0, 1);
    std::string text = coin(generator) ? "-" : "";
    text += static_cast<char>('1' + digit(generator) % 9);
    text += '.';
    for (int k = 0; k < 18; ++k) {
        text += static_cast<char>('0' + digit(generator));
    }
    text += coin(generator) ? "e+" : "e-";
    text += std::to_string(exponent(generator));
    return QString::fromStdString(text);
}

void EnterWideDecimals(kovrin::Session& session) {
    std::mt19937 generator(190);
    session.SetOrder(Order);
    for (int i = 1; i <= Order; ++i) {
        for (int j = 1; j <= Order + 1; ++j) {
            session.SetEntry(i, j, WideDecimal(generator));
        }
    }
    session.Solve();
}

// The Steps window over a session of its own, so that a change of form
// reaches no grid; its steps computed once, before the timing. Painted: the
// cells in view formatted and drawn too, which the grids' refresh leaves to
// the event loop.
void StepsChangingForm(benchmark::State& state, bool painted, int mode) {
    kovrin::Session session({'.', ','});
    EnterWideDecimals(session);
    session.SetDisplayMode(mode);
    kovrin::StepsWindow steps(session, nullptr);
    steps.show();
    QApplication::processEvents();
    if (!steps.Steps()) {
        state.SkipWithError("no steps");
        return;
    }
    int precision = 6;
    for (auto _ : state) {
        precision = precision == 6 ? 7 : 6;
        session.SetPrecision(precision);
        if (painted) {
            steps.Table()->viewport()->repaint();
        }
    }
    state.counters["computations"] = steps.Computations();
}

void StepsNewForm(benchmark::State& state) {
    StepsChangingForm(state, false, kovrin::DisplayAutomatic);
}
BENCHMARK(StepsNewForm)->Unit(benchmark::kMicrosecond)->Iterations(50);

void StepsNewFormPainted(benchmark::State& state) {
    StepsChangingForm(state, true, kovrin::DisplayAutomatic);
}
BENCHMARK(StepsNewFormPainted)->Unit(benchmark::kMicrosecond)->Iterations(50);

// In the Fraction form, where the values are reduced: once, at the first
// showing, before the timing.
void StepsNewFractionForm(benchmark::State& state) {
    StepsChangingForm(state, false, kovrin::DisplayFraction);
}
BENCHMARK(StepsNewFractionForm)->Unit(benchmark::kMicrosecond)->Iterations(50);

void StepsRecomputed(benchmark::State& state) {
    kovrin::Session session({'.', ','});
    EnterWideDecimals(session);
    const kovrin::EquationState system = *session.EliminatedSystem();
    const kovrin::StepsForm form = kovrin::StepsFormOf(session);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kovrin::StepsOf(system, form)->StepCount());
    }
}
BENCHMARK(StepsRecomputed)->Unit(benchmark::kMillisecond)->Iterations(1);

// Exact results at N = 25 of 6-digit values spread over 400 orders of
// magnitude (a few tenths of a second each): one Solve until its exact
// results show, against a burst of 20 edits each followed by Solve until the
// last system's exact results show. Timed on the clock: the work is the
// engine's workers'.
void EnterSpread(kovrin::Session& session) {
    session.SetOrder(Order);
    for (int k = 0; k < Order * (Order + 1); ++k) {
        const bool diagonal = k % (Order + 1) == k / (Order + 1);
        session.SetEntry(k / (Order + 1) + 1, k % (Order + 1) + 1,
                         QStringLiteral("%1.%2E%3")
                             .arg(1 + k % 9)
                             .arg(10007 * (k + 1) % 100000, 5, 10, QLatin1Char('0'))
                             .arg(diagonal ? 2 : -((k * 37) % 401)));
    }
}

void UntilExact(kovrin::Session& session) {
    QEventLoop loop;
    QObject::connect(&session, &kovrin::Session::ExactArrived, &loop, &QEventLoop::quit);
    if (session.Engine().Computing()) {
        loop.exec();
    }
}

void ExactSolvesTimed(benchmark::State& state, int edits) {
    kovrin::Session session({'.', ','});
    EnterSpread(session);
    state.counters["predicted_ms"] = kovrin::PredictExactSeconds(session.State()) * 1000;
    int round = 0;
    for (auto _ : state) {
        for (int k = 0; k < edits; ++k) {
            session.SetEntry(1 + k % Order, Order + 1, QString::number(++round));
            session.Solve();
        }
        UntilExact(session);
        if (session.Source() != kovrin::ResultSource::Exact) {
            state.SkipWithError("no exact results");
            return;
        }
    }
}

void ExactLoneSolve(benchmark::State& state) {
    ExactSolvesTimed(state, 1);
}
BENCHMARK(ExactLoneSolve)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void ExactBurstOfSolves(benchmark::State& state) {
    ExactSolvesTimed(state, 20);
}
BENCHMARK(ExactBurstOfSolves)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void OpenAndShow(benchmark::State& state, bool fractions) {
    const QTemporaryDir folder;
    const auto window = std::make_unique<TMainWindow>(
        kovrin::WindowSetup{folder.filePath(QStringLiteral("kovrin.ini")), {'.', ','}});
    window->show();
    kovrin::Session& session = window->Model();
    session.SetExactEnabled(false);
    std::mt19937 random(17);
    std::uniform_int_distribution<int> part(100000, 999999);
    kovrin::EquationState system;
    system.FRowCount = Order;
    for (int i = 1; i <= Order; ++i) {
        for (int j = 1; j <= Order + 1; ++j) {
            const std::string text = fractions
                                         ? std::to_string(part(random)) + "/" + std::to_string(part(random))
                                         : std::to_string(part(random) / 100000.0).substr(0, 7);
            system.SetTyped(i, j, *kovrin::ReadEntry(text, '.').Value);
        }
    }
    const QString name = folder.filePath(QStringLiteral("system.dat"));
    kovrin::SaveEquationFile(name.toStdString(), system);
    for (auto _ : state) {
        session.Open(name);
        window->RefreshView();
        window->FitGrids();
    }
}

void OpenFractions(benchmark::State& state) {
    OpenAndShow(state, true);
}
BENCHMARK(OpenFractions)->Unit(benchmark::kMicrosecond);

void OpenDecimals(benchmark::State& state) {
    OpenAndShow(state, false);
}
BENCHMARK(OpenDecimals)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return kovrin::RunWithRatios(argc, argv,
                                 {{"FullRefresh", "PlainTablesBaseline"},
                                  {"FullRefreshNewForm", "PlainTablesBaseline"},
                                  {"StepsNewForm", "FullRefreshNewForm"},
                                  {"StepsNewFormPainted", "FullRefreshNewForm"},
                                  {"StepsNewFractionForm", "FullRefreshNewForm"},
                                  {"StepsRecomputed", "FullRefreshNewForm"},
                                  {"ExactBurstOfSolves", "ExactLoneSolve"},
                                  {"OpenFractions", "OpenDecimals"}},
                                 {"ExactLoneSolve", "ExactBurstOfSolves"});
}
