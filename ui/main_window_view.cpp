// The main window following its session: the controls, grids and status
// bar show what the session holds; the layout limits and the sizing pass.

#include "ui/main_window.h"

#include "session/control_rules.h"
#include "ui/adapters/click_group_box.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/string_grid.h"
#include "ui/button_panel.h"
#include "ui/data_panel.h"
#include "ui/grid_font_qt.h"
#include "ui/text_widths.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>

#include <algorithm>

namespace kovrin {

namespace {

// Writes a value into a number box unless the box already shows it, also
// as a typed value beyond its range that the box will bring into it itself.
void ShowValue(SpinEdit& box, int value) {
    // std::clamp is undefined when the upper bound lies below the lower one, hence the max: a
    // range of 1 to 0 is treated as 1 to 1.
    const auto clamped = [&box](int v) {
        return std::clamp(v, box.MinValue(), std::max(box.MinValue(), box.MaxValue()));
    };
    // Compared after clamping both: in a box of 1 to 20, a typed 50 and a session value of 20 both
    // give 20, and the typing is left alone. A 5 against a 7 is written.
    if (clamped(box.Value()) != clamped(value)) {
        // Without the blocker, showing the session's value would be signalled like an edit by the
        // user.
        const QSignalBlocker quiet(&box);
        box.SetValue(value);
    }
}

} // namespace

QColor TMainWindow::GridColor() const {
    return ToQColor(FSession->Color());
}

QFont TMainWindow::GridQFont() const {
    return ToQFont(FSession->Font());
}

// Turns the set of change bits into updates, several of which may run for one call. The language
// comes first, and the font and the order precede the refill. A change of Results alone runs
// RefreshView, ShowStatus and then the two calls at the end.
void TMainWindow::SessionChanged(Session::Changes what) {
    if (what & Session::LanguageSwitched) {
        FQtTexts.Follow(FSession->TextLanguage());
        Retranslate();
    }
    if (what & (Session::Display | Session::LanguageSwitched)) {
        ShowDisplayOptions();
    }
    // The language counts here because ShowSwitches also sets the check marks of the two language
    // commands.
    if (what & (Session::ToolBar | Session::Hints | Session::LanguageSwitched)) {
        ShowSwitches();
    }
    if (what & Session::FontSet) {
        ApplyGridFont();
    }
    if (what & (Session::Order | Session::Input)) {
        ShowOrder();
    }
    if (what & (Session::Input | Session::Order | Session::Results | Session::Display | Session::FontSet)) {
        RefreshView();
    }
    // The results status is a text of the language in force.
    if (what & (Session::FileNameSet | Session::Results | Session::Display | Session::LanguageSwitched |
                Session::Status)) {
        ShowStatus();
    }
    // These two test no bit: staleness and unsaved work are read afresh from the session after
    // every change, whatever it was.
    ShowStaleMarks();
    ShowTitle();
}

void TMainWindow::ShowDisplayOptions() {
    RadioGroup* const GrpNumDisplay = Buttons().NumDisplay();
    SpinEdit* const EditPrecision = Buttons().Precision();
    ClickGroupBox* const GrpDigits = Buttons().DigitsGroup();
    SpinEdit* const EditDigits = Buttons().Digits();
    RadioGroup* const GrpDecSep = Buttons().DecSep();
    // Stays in force to the end of the method, so that setting the item is not signalled as a
    // choice by the user.
    const QSignalBlocker quietModes(GrpNumDisplay);
    GrpNumDisplay->SetItemIndex(FSession->DisplayMode());
    ShowValue(*EditPrecision, FSession->Precision());
    Buttons().SetDigitsCaption(Text(DigitsCaption(FSession->DisplayMode())));
    // Fractions have no digits to steer.
    GrpDigits->setEnabled(FSession->DisplayMode() != DisplayFraction);
    // The range must be set before the value, since ShowValue compares within the box's limits.
    // With an old range of 0 to 10, a box at 10 and a new value of 15, both would clamp to 10 and
    // the box would wrongly keep its 10.
    EditDigits->SetRange(FSession->MinDigits(), FSession->MaxDigits());
    ShowValue(*EditDigits, FSession->Digits());
    const char decimal = FSession->NumberSeparators().Decimal;
    const QSignalBlocker quietSeparators(GrpDecSep);
    GrpDecSep->SetItemIndex(SeparatorItem(decimal));
    for (SpinEdit* box : {Buttons().RowCount(), EditPrecision, EditDigits}) {
        box->SetDecimalSeparator(decimal);
    }
}

void TMainWindow::ShowSwitches() {
    const bool toolBar = FSession->ToolBarShown();
    ToolBar->setHidden(!toolBar);
    Action(CommandId::OptToolBar)->setChecked(toolBar);
    // Hints can be switched only while the tool bar is shown; the check mark follows
    // HintsInForce() and not the bare choice.
    Action(CommandId::OptHints)->setEnabled(toolBar);
    Action(CommandId::OptHints)->setChecked(FSession->HintsInForce());
    Action(CommandId::OptExact)->setChecked(FSession->ExactEnabled());
    Action(CommandId::OptEnglish)
        ->setChecked(FSession->LanguageNumber() == static_cast<uint8_t>(Language::English));
    Action(CommandId::OptDutch)
        ->setChecked(FSession->LanguageNumber() == static_cast<uint8_t>(Language::Dutch));
}

void TMainWindow::ShowOrder() {
    // Goes through ShowValue, so a typed number that clamps to the same order is not overwritten.
    ShowValue(*Buttons().RowCount(), FSession->State().FRowCount);
}

void TMainWindow::ShowStatus() {
    Status().ShowDeterminant(FSession->DeterminantText());
    ShowCondition();
    // The kind of answer is itself exact: it takes the place of the source.
    const QString answer = FSession->AnswerStatus();
    Status().ShowSource(answer.isEmpty() ? SourceText() : answer);
    // Set again with each status because InverseCaption() depends on the results; the other three
    // captions change only with the language.
    Data().SetCaptions(Text(TextId::Coefficients), Text(TextId::Constants), InverseCaption(),
                       Text(TextId::Solution));
    Status().ShowFileName(FSession->FileName());
    // SaveData returns false without a file name, so the command is offered only when there is
    // one.
    Action(CommandId::FileSave)->setEnabled(!FSession->FileName().isEmpty());
}

// ShowStatus uses this only when the session has no answer status. None gives an empty text, which
// leaves the source blank.
QString TMainWindow::SourceText() const {
    switch (FSession->Source()) {
    case ResultSource::Exact:
        return Text(TextId::SourceExact);
    case ResultSource::ExactOverflowed:
        return Text(TextId::SourceExactOverflowed);
    case ResultSource::Computing:
        return Text(TextId::SourceComputing);
    case ResultSource::RoundedTooCostly:
        return Text(TextId::SourceTooCostly);
    case ResultSource::RoundedSwitchedOff:
        return Text(TextId::SourceSwitchedOff);
    case ResultSource::RoundedInterrupted:
        return Text(TextId::SourceInterrupted);
    case ResultSource::None:
        break;
    }
    return {};
}

// Retranslate and ShowStatus both take the caption from here, so a language switch keeps the added
// text about the missing inverse.
QString TMainWindow::InverseCaption() const {
    if (!FSession->General()) {
        return Text(TextId::InverseMatrix);
    }
    return Text(TextId::InverseMatrix) + QStringLiteral(": ") + Text(TextId::NoInverse);
}

// Called on its own by Retranslate and ShowStaleMarks as well as from ShowStatus; it keeps nothing
// between calls and reads text, warning and staleness from the session each time.
void TMainWindow::ShowCondition() {
    const ConditionReport condition = FSession->Condition();
    // The condition number belongs to the results: stale with them, and then
    // its hint says so rather than how many digits it vouches for.
    const bool stale = FSession->ResultsStale();
    Status().ShowCondition(condition.Text, condition.Warning, stale,
                           stale ? Text(TextId::HintStaleResults) : FSession->ConditionHint());
}

// The cells are refilled before the sizes are marked stale, since the new texts are what has to
// fit. The fitting itself is not done here.
void TMainWindow::RefreshView() {
    Data().Refill();
    ShowStatus();
    MarkSizesStale();
}

void TMainWindow::ApplyGridFont() {
    Data().SetGridFont(GridQFont(), GridColor());
}

void TMainWindow::LimitPanels() {
    if (!FStarted) {
        return;
    }
    Data().LimitPanels();
}

// Keeps the measured widths for as long as the matrix's font stays the same. A changed font
// replaces the object, so a caller must not hold the reference across calls.
const TextWidths& TMainWindow::GridWidths() {
    if (!FGridWidths || FGridWidths->Font() != Data().InpMatrix()->font()) {
        FGridWidths = std::make_unique<TextWidths>(Data().InpMatrix()->font());
    }
    return *FGridWidths;
}

void TMainWindow::FitGrids() {
    // Nothing is fitted until the window has started, the same condition as in LimitPanels.
    if (!FStarted) {
        return;
    }
    // The four grids share one font.
    Data().FitGrids(FSession->State().FRowCount, GridWidths());
    Status().Fit();
}

} // namespace kovrin
