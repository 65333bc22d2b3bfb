// The grids in the window: the keyboard's path through the window, the
// message for a refused paste, the determinant panel's menu, and the marks
// of results that no longer belong to the input.

#include "ui/main_window.h"

#include "session/clipboard_text.h"
#include "ui/adapters/radio_group.h"
#include "ui/adapters/spin_edit.h"
#include "ui/adapters/status_panels.h"
#include "ui/adapters/string_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace kovrin {

void TMainWindow::SetUpGrids() {
    // Round and round the window; the tool bar is left to the mouse and the
    // shortcut keys. A radio group is one stop, at its selected item.
    QWidget* const path[] = {GridInpMatrix, GridInpVector, GridInverse,   GridSolution, BtnSolve,
                             EditRowCount,  GrpNumDisplay, EditPrecision, EditDigits,   GrpDecSep};
    for (std::size_t i = 0; i + 1 < std::size(path); ++i) {
        setTabOrder(path[i], path[i + 1]);
    }
    for (StringGrid* grid : {GridInpMatrix, GridInpVector}) {
        connect(grid, &StringGrid::PasteRefused, this, &TMainWindow::PasteRefused);
        grid->Editor()->installEventFilter(this);
    }
    for (StringGrid* grid : {GridInpMatrix, GridInpVector, GridInverse, GridSolution}) {
        grid->viewport()->installEventFilter(this);
    }
    StatusBar->installEventFilter(this);
    StatusBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StatusBar, &QWidget::customContextMenuRequested, this, &TMainWindow::StatusBarMenu);
}

void TMainWindow::ShowStaleMarks() {
    const bool stale = FSession->ResultsStale();
    GridInverse->Model().SetStale(stale);
    GridSolution->Model().SetStale(stale);
    StatusBar->SetStale(PanelDeterminant, stale);
    StatusBar->SetHint(PanelDeterminant, stale ? Text(TextId::HintStaleResults) : QString());
    ShowCondition();
}

void TMainWindow::PasteRefused(int row, int col, const QString& text) {
    ShowMessage(this, Text(TextId::Title),
                Text(TextId::PasteNotANumber).arg(QString::number(row), QString::number(col), text));
}

void TMainWindow::StatusBarMenu(const QPoint& point) {
    if (StatusBar->PanelAt(point) != PanelDeterminant || !FSession->HasResults()) {
        return;
    }
    const QString shown = CopiedText(StatusBar->Panels(PanelDeterminant).Text);
    const QString full = FSession->DeterminantFullPrecision();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("DeterminantMenu"));
    menu.addAction(Text(TextId::MenuCopy), this, [shown] { QGuiApplication::clipboard()->setText(shown); });
    menu.addAction(Text(TextId::MenuCopyFullPrecision), this,
                   [full] { QGuiApplication::clipboard()->setText(full); });
    menu.exec(StatusBar->mapToGlobal(point));
}

} // namespace kovrin
