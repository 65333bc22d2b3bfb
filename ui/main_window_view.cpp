// The main window following its session: the controls, grids and status
// bar show what the session holds; the layout limits and the sizing pass.

#include "ui/main_window.h"

#include "session/control_rules.h"
#include "ui/adapters/click_group_box.h"
#include "ui/adapters/pane_splitter.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/session_grid_model.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"
#include "ui/grid_font_qt.h"
#include "ui/text_widths.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolBar>

#include <algorithm>

namespace kovrin {

namespace {

int Max(int a, int b) {
    return b < a ? a : b;
}

int TextWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.horizontalAdvance(text);
}

// Writes a value into a number box unless the box already shows it, also
// as a typed value beyond its range that the box will bring into it itself.
void ShowValue(SpinEdit& box, int value) {
    const auto clamped = [&box](int v) {
        return std::clamp(v, box.MinValue(), std::max(box.MinValue(), box.MaxValue()));
    };
    if (clamped(box.Value()) != clamped(value)) {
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

void TMainWindow::SessionChanged(Session::Changes what) {
    if (what & Session::LanguageSwitched) {
        FQtTexts.Follow(FSession->TextLanguage());
        Retranslate();
    }
    if (what & (Session::Display | Session::LanguageSwitched)) {
        ShowDisplayOptions();
    }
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
    if (what & (Session::FileNameSet | Session::Results | Session::Display)) {
        ShowStatus();
    }
    ShowStaleMarks();
    ShowTitle();
}

void TMainWindow::ShowDisplayOptions() {
    const QSignalBlocker quietModes(GrpNumDisplay);
    GrpNumDisplay->SetItemIndex(FSession->DisplayMode());
    ShowValue(*EditPrecision, FSession->Precision());
    GrpDigits->setTitle(Text(DigitsCaption(FSession->DisplayMode())));
    // Fractions have no digits to steer.
    GrpDigits->setEnabled(FSession->DisplayMode() != DisplayFraction);
    EditDigits->SetRange(FSession->MinDigits(), FSession->MaxDigits());
    ShowValue(*EditDigits, FSession->Digits());
    const char decimal = FSession->NumberSeparators().Decimal;
    const QSignalBlocker quietSeparators(GrpDecSep);
    GrpDecSep->SetItemIndex(SeparatorItem(decimal));
    for (SpinEdit* box : {EditRowCount, EditPrecision, EditDigits}) {
        box->SetDecimalSeparator(decimal);
    }
}

void TMainWindow::ShowSwitches() {
    const bool toolBar = FSession->ToolBarShown();
    ToolBar->setHidden(!toolBar);
    Action(CommandId::OptToolBar)->setChecked(toolBar);
    Action(CommandId::OptHints)->setEnabled(toolBar);
    Action(CommandId::OptHints)->setChecked(FSession->HintsInForce());
    Action(CommandId::OptExact)->setChecked(FSession->ExactEnabled());
    Action(CommandId::OptEnglish)
        ->setChecked(FSession->LanguageNumber() == static_cast<uint8_t>(Language::English));
    Action(CommandId::OptDutch)
        ->setChecked(FSession->LanguageNumber() == static_cast<uint8_t>(Language::Dutch));
}

void TMainWindow::ShowOrder() {
    ShowValue(*EditRowCount, FSession->State().FRowCount);
}

void TMainWindow::ShowStatus() {
    StatusBar->SetText(PanelDeterminant, FSession->DeterminantText());
    ShowCondition();
    StatusBar->SetText(PanelSource, SourceText());
    StatusBar->SetText(PanelFileName, FSession->FileName());
    Action(CommandId::FileSave)->setEnabled(!FSession->FileName().isEmpty());
}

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

void TMainWindow::ShowCondition() {
    const ConditionReport condition = FSession->Condition();
    // The condition number belongs to the results: stale with them, and then
    // its hint says so rather than how many digits it vouches for.
    const bool stale = FSession->ResultsStale();
    StatusBar->SetText(PanelCondition, condition.Text);
    StatusBar->SetWarning(PanelCondition, condition.Warning,
                          stale ? Text(TextId::HintStaleResults) : FSession->ConditionHint());
    StatusBar->SetStale(PanelCondition, stale);
}

void TMainWindow::RefreshView() {
    for (StringGrid* grid : {GridInpMatrix, GridInpVector, GridInverse, GridSolution}) {
        grid->Model().Refill();
    }
    ShowStatus();
    MarkSizesStale();
}

void TMainWindow::ApplyGridFont() {
    const QFont font = GridQFont();
    const QColor color = GridColor();
    for (StringGrid* grid : {GridInpMatrix, GridInpVector, GridInverse, GridSolution}) {
        grid->setFont(font);
        grid->SetTextColor(color);
    }
}

void TMainWindow::StatusBarDrawPanel(QPainter& canvas, int panel, const QRect& area) {
    const StatusPanels::Panel& shown = StatusBar->Panels(panel);
    const int width = TextWidth(canvas.fontMetrics(), shown.Text);
    if (shown.Width < width + 10) {
        StatusBar->SetWidth(panel, width + 10);
    }
    const int left = shown.RightAligned ? area.right() + 1 - width : area.left();
    canvas.drawText(QRect(left, area.top(), width, area.height()), Qt::AlignLeft | Qt::AlignTop, shown.Text);
}

void TMainWindow::LimitPanels() {
    if (!FStarted) {
        return;
    }
    // The fixed sizes are the ones last set; the layout applies them later.
    if (PnlInput->minimumHeight() < MinPaneSize) {
        PnlInput->setFixedHeight(MinPaneSize);
    }
    const int height = PnlData->height() - HSplitter->height() - MinPaneSize;
    if (height < PnlInput->minimumHeight()) {
        PnlInput->setFixedHeight(height);
    }
    if (GrpInpVector->minimumWidth() < MinVectorPaneWidth) {
        GrpInpVector->setFixedWidth(MinVectorPaneWidth);
    }
    const int width = PnlInput->width() - InpSplitter->width() - MinPaneSize;
    if (width < GrpInpVector->minimumWidth()) {
        GrpInpVector->setFixedWidth(width);
    }
    GrpSolution->setFixedWidth(GrpInpVector->minimumWidth());
}

void TMainWindow::WidenVectorPanes(int columns) {
    // What a pane adds to its columns: frames, margins and the scroll bar.
    int needed = 0;
    for (const StringGrid* grid : {GridInpVector, GridSolution}) {
        const QGroupBox* pane = grid == GridInpVector ? GrpInpVector : GrpSolution;
        needed = Max(needed, columns + pane->width() - grid->viewport()->width());
    }
    if (needed > GrpInpVector->minimumWidth()) {
        GrpInpVector->setFixedWidth(needed);
        // The splitter's bounds still hold: the coefficients keep their room.
        LimitPanels();
    }
}

void TMainWindow::HSplitterMoved() {
    LimitPanels();
}

void TMainWindow::InpSplitterMoved() {
    GrpSolution->setFixedWidth(GrpInpVector->minimumWidth());
}

void TMainWindow::OutSplitterMoved() {
    GrpInpVector->setFixedWidth(GrpSolution->minimumWidth());
}

const TextWidths& TMainWindow::GridWidths() {
    if (!FGridWidths || FGridWidths->Font() != GridInpMatrix->font()) {
        FGridWidths = std::make_unique<TextWidths>(GridInpMatrix->font());
    }
    return *FGridWidths;
}

void TMainWindow::FitGrids() {
    if (!FStarted) {
        return;
    }
    const int n = FSession->State().FRowCount;
    // The four grids share one font.
    const TextWidths& widths = GridWidths();
    const auto width = [&widths](const StringGrid* grid, int col, int row) {
        return widths.Width(grid->Cells(col, row)) + 10;
    };

    int f = 20;
    for (int r = 0; r <= n; ++r) {
        f = Max(f, width(GridInpMatrix, 0, r));
        f = Max(f, width(GridInverse, 0, r));
    }
    GridInpMatrix->SetColWidth(0, f);
    GridInverse->SetColWidth(0, f);

    int w = 20;
    for (const StringGrid* grid : {GridInpMatrix, GridInverse}) {
        for (int c = 1; c <= n; ++c) {
            for (int r = 0; r <= n; ++r) {
                w = Max(w, width(grid, c, r));
            }
        }
    }
    const int h = Max(19, widths.Height() + 4);
    for (StringGrid* grid : {GridInpMatrix, GridInverse}) {
        for (int c = 1; c <= n; ++c) {
            grid->SetColWidth(c, w);
        }
        for (int r = 0; r <= n; ++r) {
            grid->SetRowHeight(r, h);
        }
    }

    int g = 20;
    int v = 20;
    for (int r = 0; r <= n; ++r) {
        g = Max(g, width(GridInpVector, 0, r));
        g = Max(g, width(GridSolution, 0, r));
        v = Max(v, width(GridInpVector, 1, r));
        v = Max(v, width(GridSolution, 1, r));
    }
    for (StringGrid* grid : {GridInpVector, GridSolution}) {
        grid->SetColWidth(0, g);
        grid->SetColWidth(1, v);
        for (int r = 0; r <= n; ++r) {
            grid->SetRowHeight(r, h);
        }
    }
    WidenVectorPanes(g + v);

    const QFontMetrics status(StatusBar->font());
    int s = 19;
    for (int p = 0; p < StatusBar->Count(); ++p) {
        const QString& text = StatusBar->Panels(p).Text;
        StatusBar->SetWidth(p, Max(50, TextWidth(status, text) + 10));
        s = Max(s, status.height() + 6);
    }
    StatusBar->setFixedHeight(s);
}

} // namespace kovrin
