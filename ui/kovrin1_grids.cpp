// The four grids and the status bar of the main window: filling them from the
// equation state, cell editing, the layout limits and the sizing pass.

#include "ui/kovrin1.h"

#include "ui/grid_font_dialog.h"
#include "ui/kovrin0.h"
#include "ui/pane_splitter.h"
#include "ui/spin_edit.h"
#include "ui/status_panels.h"
#include "ui/string_grid.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

#include <algorithm>

namespace kovrin {

namespace {

// Moves numbers between the equation state and the four grids, and keeps panels, columns and rows
// at workable sizes. ShowInput and ShowResult write formatted texts into the cells, and StoreEntry
// parses an edited text back into the matrix. Row 0 and column 0 of a grid are headers, so grid
// indices from 1 match matrix indices directly. Each fill marks the sizes stale, and FitGrids
// later measures the cell texts to set the sizes.
int Max(int a, int b) {
    return b < a ? a : b;
}

int TextWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.horizontalAdvance(text);
}

} // namespace

// The qualified name is needed: inside the class, this member hides the free function. Precision
// and digits are read from the spin boxes at each call, so a change there shows once the grids are
// refilled.
QString TMainWindow::FormatValue(Extended value) const {
    return QString::fromStdString(kovrin::FormatValue(value, FFloatFormat, EditPrecision->Value(),
                                                      EditDigits->Value(),
                                                      {DecimalSeparator, ThousandSeparator}));
}

void TMainWindow::ClearSystem() {
    ClearMatrix(FState);
    ShowInput();
    ShowResult();
}

// For n = 3 the headers read "* X1 +", "* X2 +" and "* X3".
QString TMainWindow::MatrixColumnHeader(int j, int n) {
    return QStringLiteral("* X%1").arg(j) + (j == n ? QString() : QStringLiteral(" +"));
}

void TMainWindow::ShowInput() {
    const int n = FState.FRowCount;
    // One more than the order, for the headers: order 3 gives a 4 by 4 grid.
    GridInpMatrix->SetRowCount(n + 1);
    GridInpMatrix->SetColCount(n + 1);
    for (int j = 1; j <= n; ++j) {
        GridInpMatrix->SetCell(j, 0, MatrixColumnHeader(j, n));
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // SetCell takes the column first, A takes the row first.
            GridInpMatrix->SetCell(j, i, FormatValue(FState.A(i, j)));
        }
    }
    GridInpVector->SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        // The right-hand side is column n + 1 of the matrix, next to the coefficients.
        GridInpVector->SetCell(1, i, FormatValue(FState.A(i, n + 1)));
    }
    MarkSizesStale();
}

void TMainWindow::ShowResult() {
    const int n = FState.FRowCount;
    GridInverse->SetRowCount(n + 1);
    GridInverse->SetColCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            // In the workspace the solution stands in column n + 1 and the inverse in the n
            // columns after it: for n = 3, column 4 and columns 5 to 7. Without a solution the
            // cells are blanked, so no earlier result stays on view.
            GridInverse->SetCell(j, i, FState.FSolved ? FormatValue(FState.W(i, n + 1 + j)) : QString());
        }
    }
    GridSolution->SetRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        GridSolution->SetCell(1, i, FState.FSolved ? FormatValue(FState.W(i, n + 1)) : QString());
    }
    StatusBar->SetText(1, FState.FSolved ? FormatValue(FState.FDeterminant) : QString());
    MarkSizesStale();
}

QString TMainWindow::GridInpMatrixGetEditText(int col, int row) const {
    return FormatValue(FState.A(row, col));
}

QString TMainWindow::GridInpVectorGetEditText(int, int row) const {
    return FormatValue(FState.A(row, FState.FRowCount + 1));
}

void TMainWindow::GridInpMatrixSetEditText(int col, int row, const QString& value) {
    Guarded([&] { StoreEntry(row, col, value); });
}

// The grid has a single value column, so its column number is ignored and the entry goes to matrix
// column n + 1.
void TMainWindow::GridInpVectorSetEditText(int, int row, const QString& value) {
    Guarded([&] { StoreEntry(row, FState.FRowCount + 1, value); });
}

// The text is parsed with the decimal separator now in force, the same one FormatValue writes
// with.
void TMainWindow::StoreEntry(int row, int col, const QString& value) {
    // A text that is not a number leaves the element alone and says nothing.
    if (const auto number = ParseEntry(value.toStdString(), DecimalSeparator)) {
        FState.A(row, col) = *number;
    }
}

void TMainWindow::EditRowCountChange() {
    if (!FAcceptRowCount) {
        return;
    }
    Guarded([this] {
        const int n = std::clamp(EditRowCount->Value(), MinOrder, MaxOrder);
        // The workspace holds an elimination of the old order; read with the
        // new one it would show cells that are no results at all.
        if (n != FState.FRowCount) {
            FState.FSolved = false;
        }
        // Set before the fills, which take both the grid sizes and the matrix columns from it.
        FState.FRowCount = n;
        ShowInput();
        ShowResult();
    });
}

void TMainWindow::StatusBarDrawPanel(QPainter& canvas, int panel, const QRect& area) {
    const StatusPanels::Panel& shown = StatusBar->Panels(panel);
    const int width = TextWidth(canvas.fontMetrics(), shown.Text);
    // Painting only widens a panel, when the text plus a margin of 10 does not fit; FitGrids can
    // narrow it again.
    if (shown.Width < width + 10) {
        StatusBar->SetWidth(panel, width + 10);
    }
    // QRect::right() is the last pixel inside, hence the + 1. An area from 0 to 99 with a text 30
    // wide starts it at 70, filling 70 to 99.
    const int left = shown.RightAligned ? area.right() + 1 - width : area.left();
    canvas.drawText(QRect(left, area.top(), width, area.height()), Qt::AlignLeft | Qt::AlignTop, shown.Text);
}

void TMainWindow::ApplyGridFont() {
    for (StringGrid* grid : {GridInpMatrix, GridInpVector, GridInverse, GridSolution}) {
        grid->setFont(FGridFont);
        grid->SetTextColor(FGridColor);
    }
}

// Raises each panel to its lower limit first and then caps it to leave 144 for its neighbour, so
// the cap wins when there is no room for both. With a data height of 400 and a splitter of 6, the
// input panel gets at most 250; with 250 it gets 100, below its own limit of 144.
void TMainWindow::LimitPanels() {
    if (!MainShown) {
        return;
    }
    // The fixed sizes are the ones last set; the layout applies them later.
    if (PnlInput->minimumHeight() < 144) {
        PnlInput->setFixedHeight(144);
    }
    const int height = PnlData->height() - HSplitter->height() - 144;
    if (height < PnlInput->minimumHeight()) {
        PnlInput->setFixedHeight(height);
    }
    if (GrpInpVector->minimumWidth() < 120) {
        GrpInpVector->setFixedWidth(120);
    }
    const int width = PnlInput->width() - InpSplitter->width() - 144;
    if (width < GrpInpVector->minimumWidth()) {
        GrpInpVector->setFixedWidth(width);
    }
    // Keeps the lower pair divided at the same width as the upper one; the two splitter handlers
    // below do the same in either direction.
    GrpSolution->setFixedWidth(GrpInpVector->minimumWidth());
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

void TMainWindow::FitGrids() {
    if (!MainShown) {
        return;
    }
    const int n = FState.FRowCount;
    const QFontMetrics square(GridInpMatrix->font());
    const QFontMetrics inverse(GridInverse->font());

    // The square grids share one header width, the widest text in column 0 of either plus 10, and
    // at least 20.
    int f = 20;
    for (int r = 0; r <= n; ++r) {
        f = Max(f, TextWidth(square, GridInpMatrix->Cells(0, r)) + 10);
        f = Max(f, TextWidth(inverse, GridInverse->Cells(0, r)) + 10);
    }
    GridInpMatrix->SetColWidth(0, f);
    GridInverse->SetColWidth(0, f);

    int w = 20;
    int h = 19;
    // Each grid is measured in its own font, but the largest width and height apply to both, so
    // matrix and inverse line up column by column.
    for (const auto& [grid, metrics] :
         {std::pair{GridInpMatrix, &square}, std::pair{GridInverse, &inverse}}) {
        for (int c = 1; c <= n; ++c) {
            for (int r = 0; r <= n; ++r) {
                w = Max(w, TextWidth(*metrics, grid->Cells(c, r)) + 10);
                h = Max(h, metrics->height() + 4);
            }
        }
    }
    for (StringGrid* grid : {GridInpMatrix, GridInverse}) {
        for (int c = 1; c <= n; ++c) {
            grid->SetColWidth(c, w);
        }
        for (int r = 0; r <= n; ++r) {
            grid->SetRowHeight(r, h);
        }
    }

    const QFontMetrics vector(GridInpVector->font());
    const QFontMetrics solution(GridSolution->font());
    int g = 20;
    for (int r = 0; r <= n; ++r) {
        g = Max(g, TextWidth(vector, GridInpVector->Cells(0, r)) + 10);
        g = Max(g, TextWidth(solution, GridSolution->Cells(0, r)) + 10);
    }
    int v = 20;
    for (int r = 0; r <= n; ++r) {
        v = Max(v, TextWidth(vector, GridInpVector->Cells(1, r)) + 10);
    }
    for (int r = 0; r <= n; ++r) {
        v = Max(v, TextWidth(solution, GridSolution->Cells(1, r)) + 10);
    }
    // The row height comes from the square grids, so each vector row stays level with the matrix
    // row beside it.
    for (StringGrid* grid : {GridInpVector, GridSolution}) {
        grid->SetColWidth(0, g);
        grid->SetColWidth(1, v);
        for (int r = 0; r <= n; ++r) {
            grid->SetRowHeight(r, h);
        }
    }

    const QFontMetrics status(StatusBar->font());
    int s = 19;
    for (int p = 0; p < StatusBar->Count(); ++p) {
        const QString& text = StatusBar->Panels(p).Text;
        // The same margin of 10 as in StatusBarDrawPanel, so a panel sized here need not grow when
        // painted in the same font.
        StatusBar->SetWidth(p, Max(50, TextWidth(status, text) + 10));
        s = Max(s, status.height() + 6);
    }
    StatusBar->setFixedHeight(s);
}

} // namespace kovrin
