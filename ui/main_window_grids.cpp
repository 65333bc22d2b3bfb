// The grids in the window: the keyboard's path through the window, the
// message for a refused paste, the determinant panel's menu, and the marks
// of results that no longer belong to the input.

#include "ui/main_window.h"

#include "session/clipboard_text.h"
#include "session/counted_texts.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/string_grid.h"
#include "ui/button_panel.h"
#include "ui/data_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace kovrin {

// Wires the grids to the window. Every grid and its viewport get the window as event filter, and
// the two input grids their cell editors too, because each of these widgets receives its own
// events. Only the input grids report refused pastes.
void TMainWindow::SetUpGrids() {
    // Round and round the window; the tool bar is left to the mouse and the
    // shortcut keys. A radio group is one stop, at its selected item.
    QList<QWidget*> path;
    for (StringGrid* grid : Data().Grids()) {
        path << grid;
    }
    path << Buttons().TabPath();
    // setTabOrder links two widgets at a time, so each pair must start where the last one ended:
    // five stops give 0-1, 1-2, 2-3 and 3-4.
    for (qsizetype i = 0; i + 1 < path.size(); ++i) {
        setTabOrder(path[i], path[i + 1]);
    }
    for (StringGrid* grid : {Data().InpMatrix(), Data().InpVector()}) {
        connect(grid, &StringGrid::PasteRefused, this, &TMainWindow::PasteRefused);
        // The signal carries only the outcome, so the lambda adds the grid, whose current cell the
        // message names.
        connect(grid, &StringGrid::PasteTooLarge, this,
                [this, grid](const Session::PasteOutcome& outcome) { PasteTooLarge(*grid, outcome); });
        grid->Editor()->installEventFilter(this);
    }
    for (StringGrid* grid : Data().Grids()) {
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
    }
    // The hints switch governs the condition number's hint as it does every other.
    Status().installEventFilter(this);
    // Qt emits customContextMenuRequested only under this policy.
    Status().setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&Status(), &QWidget::customContextMenuRequested, this, &TMainWindow::StatusBarMenu);
}

// The grid the edit commands act on: the last one FollowGridFocus recorded, or the coefficient
// matrix as long as none was.
StringGrid& TMainWindow::EditGrid() const {
    return FEditGrid ? *FEditGrid : *Data().InpMatrix();
}

// Accepts a grid, its viewport or its editor alike, since the walk up the parents ends at the
// grid. With no grid above the object nothing changes, so the edit commands keep their target
// while the focus is elsewhere.
void TMainWindow::FollowGridFocus(QObject* watched) {
    // Found from the focused object up, never through the data panel, which
    // may already be half gone when the window closes.
    for (QObject* object = watched; object; object = object->parent()) {
        if (auto* grid = qobject_cast<StringGrid*>(object)) {
            FEditGrid = grid;
            // A grid without an editor takes no input, so pasting is offered only where there is
            // one.
            Action(CommandId::EditPaste)->setEnabled(grid->Editor() != nullptr);
            return;
        }
    }
}

void TMainWindow::MnuEditCopyClick() {
    EditGrid().Copy(false, SessionGridModel::CopyForm::Shown);
}

void TMainWindow::MnuEditCopyFractionsClick() {
    EditGrid().Copy(false, SessionGridModel::CopyForm::Fractions);
}

void TMainWindow::MnuEditPasteClick() {
    EditGrid().Paste();
}

void TMainWindow::MnuEditCopySystemClick() {
    Data().InpMatrix()->CopySystem();
}

void TMainWindow::MnuEditSelectAllClick() {
    EditGrid().SelectAllCells();
}

// Sets the marks as well as clears them, so it can run after any change. ShowCondition reads the
// staleness itself.
void TMainWindow::ShowStaleMarks() {
    const bool stale = FSession->ResultsStale();
    Data().Inverse()->Model().SetStale(stale);
    Data().Solution()->Model().SetStale(stale);
    Status().MarkDeterminantStale(stale, Text(TextId::HintStaleResults));
    ShowCondition();
}

// The three-argument arg() fills all places in one pass, so a "%1" within the pasted text stays as
// it is.
void TMainWindow::PasteRefused(int row, int col, const QString& text) {
    ShowMessage(this, Text(TextId::Title),
                Text(TextId::PasteNotANumber).arg(QString::number(row), QString::number(col), text));
}

void TMainWindow::PasteTooLarge(const StringGrid& grid, const Session::PasteOutcome& outcome) {
    ShowMessage(this, Text(TextId::Title),
                PasteTooLargeText(FSession->TextLanguage(), outcome.BlockRows, outcome.BlockCols, grid.Row(),
                                  grid.Col(), outcome.RoomRows, outcome.RoomCols));
}

// True means that a cell was refused and the user has been told; SaveDataAs and SaveData then stop
// before writing. The matrix is searched before the vector, row by row from index 1, and only the
// first refusal is reported: with refusals at row 2, column 1 and row 1, column 3, the message
// names row 1, column 3.
bool TMainWindow::InputTextRefused() {
    const std::pair<StringGrid*, TextId> grids[] = {{Data().InpMatrix(), TextId::Coefficients},
                                                    {Data().InpVector(), TextId::Constants}};
    for (const auto& [grid, caption] : grids) {
        for (int row = 1; row < grid->RowCount(); ++row) {
            for (int col = 1; col < grid->ColCount(); ++col) {
                if (!grid->Model().Refused(col, row)) {
                    continue;
                }
                const bool overZero = grid->Model().RefusedFault(col, row) == EntryFault::ZeroDenominator;
                // The cell's own text goes in last, because each chained arg() searches the whole
                // string again and would fill a "%1" typed by the user.
                ShowMessage(this, Text(TextId::Title),
                            Text(overZero ? TextId::SolveRefusedOverZero : TextId::SolveRefused)
                                .arg(Text(caption))
                                .arg(row)
                                .arg(col)
                                .arg(grid->Cells(col, row)));
                grid->ShowRefusedText(col, row);
                return true;
            }
        }
    }
    return false;
}

void TMainWindow::StatusBarMenu(const QPoint& point) {
    if (Status().PanelAt(point) != PanelDeterminant || (!FSession->HasResults() && !FSession->General())) {
        return;
    }
    // Both texts are fetched before the menu opens and captured by value: exec() runs an event
    // loop, and a change of the session meanwhile must not alter what gets copied.
    const QString shown = CopiedText(Status().Determinant());
    const QString full = FSession->DeterminantFullPrecision();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("DeterminantMenu"));
    menu.addAction(Text(TextId::MenuCopy), this, [shown] { QGuiApplication::clipboard()->setText(shown); });
    menu.addAction(Text(TextId::MenuCopyFullPrecision), this,
                   [full] { QGuiApplication::clipboard()->setText(full); });
    menu.exec(Status().mapToGlobal(point));
}

} // namespace kovrin
