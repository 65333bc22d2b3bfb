/*
 * Builds the data area as two rows, the input grids above the result grids, each row a matrix
 * beside a narrower vector pane, with splitters between. Pane sizes are set as fixed sizes and
 * read back through the minimum size, which gives the value last set even before the layout has
 * applied it. The two vector panes are kept at one width. After a splitter moves, the sizes are
 * kept as shares of the room, and a resize turns the shares back into pixels. FitGrids measures
 * the cell texts, sets columns and rows, and then widens the vector panes if their columns need
 * it.
 */
#include "ui/data_panel.h"

#include "core/defaults.h"
#include "session/session.h"
#include "ui/adapters/pane_splitter.h"
#include "ui/adapters/session_grid_model.h"
#include "ui/adapters/string_grid.h"
#include "ui/text_widths.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kovrin {

namespace {

int Max(int a, int b) {
    return b < a ? a : b;
}

// Adding the grid to the group's layout also makes the group its parent, so the group deletes it.
// The grids come from NewGrid without a parent and rely on this.
QGroupBox* GridGroup(const char* name, StringGrid* grid, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* fill = new QVBoxLayout(group);
    fill->setContentsMargins(2, 0, 2, 2);
    fill->addWidget(grid);
    return group;
}

StringGrid* NewGrid(const char* name, SessionGridModel* model) {
    auto* grid = new StringGrid(model);
    grid->setObjectName(QString::fromLatin1(name));
    return grid;
}

// One half of the data area: a group filling the rest, then a splitter and a
// group of fixed width at the right edge.
void LayOutRow(QFrame* pane, QGroupBox* filling, QWidget* splitter, QGroupBox* right) {
    auto* row = new QHBoxLayout(pane);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Only this group has a stretch factor, so it takes the width that the splitter and the fixed
    // right group leave, and gives it up first when the window narrows.
    row->addWidget(filling, 1);
    row->addWidget(splitter);
    row->addWidget(right);
}

} // namespace

DataPanel::DataPanel(Session& session, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PnlData"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);

    using Kind = SessionGridModel::Kind;
    // Made without a parent: adding it to the rows layout below gives it one. The same holds for
    // PnlResult.
    PnlInput = new QFrame;
    PnlInput->setObjectName(QStringLiteral("PnlInput"));
    PnlInput->setFixedHeight(DesignInputHeight);
    GridInpMatrix = NewGrid("GridInpMatrix", new SessionGridModel(session, &session, Kind::Coefficients));
    GridInpVector = NewGrid("GridInpVector", new SessionGridModel(session, &session, Kind::Constants));
    GrpInpMatrix = GridGroup("GrpInpMatrix", GridInpMatrix, PnlInput);
    GrpInpVector = GridGroup("GrpInpVector", GridInpVector, PnlInput);
    GrpInpVector->setFixedWidth(VectorWidth0);
    // The splitter is handed the group it works on, so the group must exist before it.
    InpSplitter = new PaneSplitter(Qt::Vertical, 3, MinVectorPaneWidth, GrpInpVector, PnlInput);
    InpSplitter->setObjectName(QStringLiteral("InpSplitter"));
    LayOutRow(PnlInput, GrpInpMatrix, InpSplitter, GrpInpVector);

    HSplitter = new PaneSplitter(Qt::Horizontal, 5, 100, PnlInput, this);
    HSplitter->setObjectName(QStringLiteral("HSplitter"));

    PnlResult = new QFrame;
    PnlResult->setObjectName(QStringLiteral("PnlResult"));
    GridInverse = NewGrid("GridInverse", new SessionGridModel(session, nullptr, Kind::Inverse));
    GridSolution = NewGrid("GridSolution", new SessionGridModel(session, nullptr, Kind::Solution));
    GrpInverse = GridGroup("GrpInverse", GridInverse, PnlResult);
    GrpSolution = GridGroup("GrpSolution", GridSolution, PnlResult);
    GrpSolution->setFixedWidth(VectorWidth0);
    OutSplitter = new PaneSplitter(Qt::Vertical, 3, MinVectorPaneWidth, GrpSolution, PnlResult);
    OutSplitter->setObjectName(QStringLiteral("OutSplitter"));
    LayOutRow(PnlResult, GrpInverse, OutSplitter, GrpSolution);

    rows->addWidget(PnlInput);
    rows->addWidget(HSplitter);
    // The input pane has a fixed height, so the result pane takes all the height that is left.
    rows->addWidget(PnlResult, 1);

    // The limits come first, so that the shares are taken from sizes within bounds and not from
    // where the splitter was dropped.
    connect(HSplitter, &PaneSplitter::Moved, this, [this] {
        LimitPanels();
        KeepShares();
    });
    // The needed width is cleared because a width set by hand wins over the columns' need:
    // otherwise the next resize would widen the pane again.
    connect(InpSplitter, &PaneSplitter::Moved, this, [this] {
        GrpSolution->setFixedWidth(GrpInpVector->minimumWidth());
        FVectorNeeded = 0;
        KeepShares();
    });
    // Mirrors the handler above. The input group must get its new width before KeepShares, which
    // reads the width from that group alone.
    connect(OutSplitter, &PaneSplitter::Moved, this, [this] {
        GrpInpVector->setFixedWidth(GrpSolution->minimumWidth());
        FVectorNeeded = 0;
        KeepShares();
    });
}

// The height the two panes divide between them, without frame and splitter. It is at least 1
// because KeepShares divides by it.
int DataPanel::InputRoom() const {
    return std::max(1, contentsRect().height() - HSplitter->height());
}

int DataPanel::RowRoom() const {
    return std::max(1, contentsRect().width() - InpSplitter->width());
}

// With a room of 400 and an input pane of 160 the share is 0.4; a room of 600 later gives 240.
void DataPanel::KeepShares() {
    FInputShare = static_cast<double>(PnlInput->minimumHeight()) / InputRoom();
    FVectorShare = static_cast<double>(GrpInpVector->minimumWidth()) / RowRoom();
}

void DataPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A negative share means that none has been kept, so the sizes stay as they were set.
    // KeepShares itself stores no negative value.
    if (FInputShare < 0) {
        return;
    }
    PnlInput->setFixedHeight(static_cast<int>(std::lround(FInputShare * InputRoom())));
    // The columns' need is a lower bound: a share of 0.25 in a room of 480 gives 120, but a need
    // of 150 makes it 150. The shares are not kept anew here, so rounding does not add up over
    // many resizes and a window made small and large again gets its proportions back.
    const int vector = std::max(static_cast<int>(std::lround(FVectorShare * RowRoom())), FVectorNeeded);
    GrpInpVector->setFixedWidth(vector);
    LimitPanels();
}

// SetCaptions pairs its names with this order, so the two must change together.
std::array<StringGrid*, 4> DataPanel::Grids() const {
    return {GridInpMatrix, GridInpVector, GridInverse, GridSolution};
}

int DataPanel::InputHeight() const {
    return PnlInput->minimumHeight();
}

// Takes the height as given: it applies no limits and keeps no share.
void DataPanel::SetInputHeight(int height) {
    PnlInput->setFixedHeight(height);
}

void DataPanel::SetCaptions(const QString& matrix, const QString& vector, const QString& inverse,
                            const QString& solution) {
    GrpInpMatrix->setTitle(matrix);
    GrpInpVector->setTitle(vector);
    GrpInverse->setTitle(inverse);
    GrpSolution->setTitle(solution);
    const std::array<QString, 4> names{matrix, vector, inverse, solution};
    for (std::size_t i = 0; i < names.size(); ++i) {
        StringGrid* grid = Grids()[i];
        grid->setAccessibleName(names[i]);
        // The editor may not exist. When it does, it is a widget of its own and needs the name as
        // well as the grid.
        if (grid->Editor()) {
            grid->Editor()->setAccessibleName(names[i]);
        }
    }
}

void DataPanel::SetGridFont(const QFont& font, const QColor& color) {
    for (StringGrid* grid : Grids()) {
        grid->setFont(font);
        grid->SetTextColor(color);
    }
}

void DataPanel::Refill() {
    for (StringGrid* grid : Grids()) {
        grid->Model().Refill();
    }
}

// The lower bound is applied before the upper one, so in a window too small for both the upper
// bound decides and the opposite pane keeps its room. The last step copies the input vector's
// width to the solution, which keeps both rows aligned.
void DataPanel::LimitPanels() {
    if (PnlInput->minimumHeight() < MinPaneSize) {
        PnlInput->setFixedHeight(MinPaneSize);
    }
    const int height = this->height() - HSplitter->height() - MinPaneSize;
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

// The parameter is the total width of the columns in pixels, not their number. With columns of
// 130, a pane of 150 and a viewport of 128, the surroundings take 22 and the pane needs 152.
void DataPanel::WidenVectorPanes(int columns) {
    // What a pane adds to its columns: frames, margins and the scroll bar.
    int needed = 0;
    for (const StringGrid* grid : {GridInpVector, GridSolution}) {
        const QGroupBox* pane = grid == GridInpVector ? GrpInpVector : GrpSolution;
        needed = Max(needed, columns + pane->width() - grid->viewport()->width());
    }
    // Stored even when the pane is wide enough already, because a later resize to a narrower
    // window must still respect it.
    FVectorNeeded = needed;
    if (needed > GrpInpVector->minimumWidth()) {
        GrpInpVector->setFixedWidth(needed);
        // The splitter's bounds still hold: the coefficients keep their room.
        LimitPanels();
        // Shares are renewed only if some were kept before; otherwise this call would start the
        // proportional resizing by itself.
        if (FInputShare >= 0) {
            KeepShares();
        }
    }
}

// Measures the texts the grids hold at the time of the call, so changed texts need a new call.
// Rows and columns run from 0 to n, with column 0 measured apart from the others.
void DataPanel::FitGrids(int n, const TextWidths& widths) {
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

    // One width serves all the columns of both matrices, so the widest text anywhere sets it. For
    // n = 3 that means 24 cells measured.
    int w = 20;
    for (const StringGrid* grid : {GridInpMatrix, GridInverse}) {
        for (int c = 1; c <= n; ++c) {
            for (int r = 0; r <= n; ++r) {
                w = Max(w, width(grid, c, r));
            }
        }
    }
    // A text height of 14 gives 18 and so the least height of 19; a height of 20 gives 24.
    const int h = Max(19, widths.Height() + 4);
    for (StringGrid* grid : {GridInpMatrix, GridInverse}) {
        for (int c = 1; c <= n; ++c) {
            grid->SetColWidth(c, w);
        }
        for (int r = 0; r <= n; ++r) {
            grid->SetRowHeight(r, h);
        }
    }

    // A general solution gives the solution grid a column per free unknown
    // beside x0; all of them take the constants' width.
    const int columns = GridSolution->ColCount() - 1;
    int g = 20;
    int v = 20;
    for (int r = 0; r <= n; ++r) {
        g = Max(g, width(GridInpVector, 0, r));
        g = Max(g, width(GridSolution, 0, r));
        v = Max(v, width(GridInpVector, 1, r));
        for (int c = 1; c <= columns; ++c) {
            v = Max(v, width(GridSolution, c, r));
        }
    }
    // The loop uses each grid's own column count, since the solution grid can have more columns
    // than the constants.
    for (StringGrid* grid : {GridInpVector, GridSolution}) {
        grid->SetColWidth(0, g);
        for (int c = 1; c < grid->ColCount(); ++c) {
            grid->SetColWidth(c, v);
        }
        for (int r = 0; r <= n; ++r) {
            grid->SetRowHeight(r, h);
        }
    }
    // The solution's column count is used for both panes, as they share a width: with g = 40, v =
    // 60 and 2 columns it passes 160.
    WidenVectorPanes(g + v * columns);
}

} // namespace kovrin
