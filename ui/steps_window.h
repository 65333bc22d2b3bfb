#pragma once
// The Steps window: the elimination of the session's system step by step,
// beside the main window and not modal. It follows the session: after each
// elimination, a change of display form or language, it shows the steps of
// the system as last eliminated (Session::EliminatedSystem) in the
// arithmetic and form in force; without an elimination it says how to get
// one. While hidden it only notes that its steps are out of date and brings
// them up to date when shown or asked for.
//
// The elimination is computed once per system and arithmetic (the exact
// switch): a change of display form, precision, digits, separators or
// language only puts new texts over the same computation, in constant time.
// Exact steps of a large system (N > AsyncOrder) are computed on a worker
// thread (rationals of thousands of digits can take seconds at N = 25)
// while the window says so; steps asked for meanwhile (copy, save, print)
// wait for them. When the session moves on to another system, the
// computation under way is asked to stop, so it ends at its next row
// operation, and its result is never shown; so is one still running when the
// window goes.
//
// The table (a StepsModel in a QTableView with fixed row heights) formats
// only the cells in view, so N = 25 with [A | b | I] and hundreds of steps
// scrolls without delay; the column widths come from a bounded sample of
// cells and operations, so that a change of form formats few values. Two
// check boxes choose the compact view and the identity columns; three
// buttons copy the steps as text, HTML (with a text fallback) and LaTeX.
// SaveSteps writes LaTeX for a ".tex" name and HTML otherwise; PrintSteps
// prints the HTML document on any paged device (a printer, or a QPdfWriter,
// which needs no printer). The geometry and both options come from and go to
// the [Steps] section of the settings file (StepsSettings).

#include "core/equation_state.h"
#include "files/steps_settings.h"
#include "session/session.h"
#include "session/session_steps.h"
#include "session/step_documents.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <stop_token>

class QCheckBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableView;

namespace kovrin {

class StepsModel;
class TextWidths;

class StepsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int AsyncOrder = 12;
    // Below this the options and the table have no room.
    static constexpr QSize LeastSize{200, 150};

    // The steps leave the GUI thread through the session's results engine.
    StepsWindow(Session& session, QWidget* parent);
    ~StepsWindow() override;

    // Null while the session has no elimination.
    std::shared_ptr<const StepTexts> Steps();
    // The view options and language the documents follow.
    StepView View() const;

    void CopyText();
    void CopyHtml();
    void CopyLatex();
    // False when the file could not be written.
    bool SaveSteps(const QString& name);
    void PrintSteps(QPagedPaintDevice& device);

    // The place and size shown last, or those applied while never shown.
    StepsSettings CurrentSettings() const;
    void ApplySettings(const StepsSettings& settings);
    // False until the window was shown or given a place by the settings:
    // until then the window manager would choose one, maybe over the main
    // window.
    bool Placed() const;
    void Retranslate();

    QTableView* Table() const { return FTable; }
    // True while steps are computed on the worker thread.
    bool Computing() const;
    // For tests: the eliminations started so far, and the stop of the last
    // one started on the worker thread.
    int Computations() const { return FComputations; }
    std::stop_token WorkerStop() const { return FStop.get_token(); }

protected:
    void showEvent(QShowEvent* event) override;
    // The marks of the steps follow the palette.
    void changeEvent(QEvent* event) override;

private:
    // The system and arithmetic of the steps computed or under way.
    struct Source {
        EquationState System;
        bool Exact = true;
    };

    void SessionChanged(Session::Changes what);
    // Brings the steps up to date when they are not: a computation for a new
    // source, new texts for the rest.
    void Update();
    void Compute(const EquationState& system, bool exact);
    void StartWorker(const EquationState& system, bool exact);
    // Forgets the steps; a computation under way is stopped and not heard from.
    void Drop();
    void MakeTexts();
    void ShowSteps();
    void TakeComputed(std::optional<ComputedSteps> computed);
    void SizeColumns();
    QString Text(TextId id) const { return FSession.Text(id); }

    const Session& FSession;
    ResultsEngine& FEngine;
    std::optional<Source> FSource;
    std::optional<ComputedSteps> FComputed;
    std::shared_ptr<const StepTexts> FSteps;
    std::stop_source FStop;
    int FComputations = 0;
    bool FStale = true;
    bool FComputing = false;
    bool FWasShown = false;
    StepsSettings FApplied;
    // Number texts measured as QFontMetrics would, from cached advances.
    std::unique_ptr<TextWidths> FWidths;
    StepsModel* FModel = nullptr;
    QTableView* FTable = nullptr;
    QLabel* FHeading = nullptr;
    QCheckBox* ChkCompact = nullptr;
    QCheckBox* ChkIdentity = nullptr;
    QPushButton* BtnCopyText = nullptr;
    QPushButton* BtnCopyHtml = nullptr;
    QPushButton* BtnCopyLatex = nullptr;
};

} // namespace kovrin
