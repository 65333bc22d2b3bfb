/*
 * A table view whose cells are numbered with the headers included: column 0 and row 0 are the
 * headers, and cell (1, 1) is the model's index (0, 0). An editable grid keeps one line edit lying
 * over the current cell instead of opening an editor per edit. A move of the current cell loads
 * and places that editor, typing goes from it straight into the model, and a change in the model
 * reloads it. Colours are worked out from the palette in ShowColors and passed to the model, from
 * which the editor takes its marks.
 */
#include "ui/adapters/string_grid.h"

#include "ui/adapters/readable_colors.h"
#include "ui/adapters/session_grid_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace kovrin {

namespace {

// The grid sets every header size itself (fixed widths and heights), so the
// view's size hints of the headers go unused; measuring each section's text
// for them, anew at every change of the model, cost much of the start-up.
class FixedHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    QSize sectionSizeFromContents(int) const override { return {defaultSectionSize(), defaultSectionSize()}; }
};

// The marks as they are on a light palette: a dark red on cream.
const QColor RefusedRed(176, 0, 0);
const QColor RefusedCream(255, 236, 179);

void SetUpHeader(QHeaderView* header, int defaultSize) {
    // Fixed stops the user from dragging the sections; resizeSection still works, and SetColWidth
    // and SetRowHeight rely on it.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(defaultSize);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
}

} // namespace

StringGrid::StringGrid(SessionGridModel* model, QWidget* parent) : QTableView(parent), FModel(model) {
    // Both headers are replaced before the model is set, so the stock ones never measure its
    // sections.
    setHorizontalHeader(new FixedHeader(Qt::Horizontal, this));
    setVerticalHeader(new FixedHeader(Qt::Vertical, this));
    // The grid takes ownership: the model is deleted with it.
    FModel->setParent(this);
    setModel(FModel);
    // Decided once, by the first cell. A later change of the model's flags neither makes nor
    // removes the editor.
    const bool editable = FModel->flags(FModel->index(0, 0)).testFlag(Qt::ItemIsEditable);
    SetUpHeader(horizontalHeader(), DefaultColWidth);
    SetUpHeader(verticalHeader(), DefaultRowHeight);
    horizontalHeader()->setFixedHeight(DefaultRowHeight);
    verticalHeader()->setFixedWidth(DefaultColWidth);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // By pixels across, so that a text wider than the view can be read to its end.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFocusPolicy(Qt::StrongFocus);
    ShowColors();
    if (!editable) {
        return;
    }
    // A child of the viewport, so that visualRect's coordinates can place it directly.
    FEditor = new QLineEdit(viewport());
    FEditor->setObjectName(QStringLiteral("InplaceEditor"));
    FEditor->setFrame(false);
    // The grid's own menu stands for the cell under the editor.
    FEditor->setContextMenuPolicy(Qt::NoContextMenu);
    FEditor->installEventFilter(this);
    // Focus given to the grid goes to the editor, so keys typed there reach the text at once.
    setFocusProxy(FEditor);
    // textEdited comes from the user's typing and not from setText, so loading a cell into the
    // editor does not write it back to the model.
    connect(FEditor, &QLineEdit::textEdited, this, &StringGrid::EditorEdited);
    connect(FModel, &QAbstractItemModel::dataChanged, this, &StringGrid::ModelChanged);
    // Removing rows or columns can leave the view without a current cell.
    connect(FModel, &QAbstractItemModel::rowsRemoved, this, &StringGrid::KeepCurrentCell);
    connect(FModel, &QAbstractItemModel::columnsRemoved, this, &StringGrid::KeepCurrentCell);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &StringGrid::PlaceEditor);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &StringGrid::PlaceEditor);
    // Comes last because the move loads and places the editor, which must exist by then.
    SetCurrentCell(1, 1);
}

int StringGrid::ColCount() const {
    return FModel->ColCount();
}
int StringGrid::RowCount() const {
    return FModel->RowCount();
}

QString StringGrid::Cells(int col, int row) const {
    return FModel->Cell(col, row);
}

// In a table left without cells this does nothing, as SetCurrentCell ignores a cell that is not
// there.
void StringGrid::KeepCurrentCell() {
    if (!currentIndex().isValid()) {
        SetCurrentCell(1, 1);
    }
}

void StringGrid::ModelChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
    // An empty list of roles means that everything may have changed. A change of other roles, such
    // as colours, must not reload the editor, since that would select its text in the middle of
    // typing.
    if (!roles.isEmpty() && !roles.contains(Qt::EditRole)) {
        return;
    }
    const QModelIndex cell = currentIndex();
    if (cell.isValid() && cell.row() >= first.row() && cell.row() <= last.row() &&
        cell.column() >= first.column() && cell.column() <= last.column()) {
        LoadEditor();
    }
}

// Column 0 is the vertical header itself, so its width is the header's; column 3 is section 2 of
// the horizontal header.
int StringGrid::ColWidth(int col) const {
    return col == 0 ? verticalHeader()->width() : horizontalHeader()->sectionSize(col - 1);
}

int StringGrid::RowHeight(int row) const {
    return row == 0 ? horizontalHeader()->height() : verticalHeader()->sectionSize(row - 1);
}

void StringGrid::SetColWidth(int col, int width) {
    if (width == ColWidth(col)) {
        return;
    }
    if (col == 0) {
        verticalHeader()->setFixedWidth(width);
    } else {
        horizontalHeader()->resizeSection(col - 1, width);
    }
}

void StringGrid::SetRowHeight(int row, int height) {
    if (height == RowHeight(row)) {
        return;
    }
    if (row == 0) {
        horizontalHeader()->setFixedHeight(height);
    } else {
        verticalHeader()->resizeSection(row - 1, height);
    }
}

void StringGrid::SetTextColor(const QColor& color) {
    FTextColor = color;
    ShowColors();
}

void StringGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // ShowColors sets the palette itself, which sends this same event; without the flag the two
    // would call each other without end.
    if (event->type() == QEvent::PaletteChange && !FColoring) {
        ShowColors();
    }
}

void StringGrid::ShowColors() {
    FColoring = true;
    // The palette the grid would have without its own text colour.
    setPalette(QPalette());
    const QPalette natural = palette();
    QPalette colours = natural;
    if (FTextColor.isValid()) {
        // The colour is tried separately on the cells' background and on the headers' face, and
        // where it would not read, the palette's own colour stays. The disabled group is left
        // alone.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            if (Reads(FTextColor, natural.color(group, QPalette::Base))) {
                colours.setColor(group, QPalette::Text, FTextColor);
            }
            if (Reads(FTextColor, natural.color(group, QPalette::Button))) {
                colours.setColor(group, QPalette::ButtonText, FTextColor);
            }
        }
    }
    setPalette(colours);
    FColoring = false;
    const QColor base = natural.color(QPalette::Base);
    const QColor refusedBack = TintOn(RefusedCream, base);
    FModel->SetMarkColors(ReadableOn(RefusedRed, refusedBack), refusedBack,
                          ReadableOn(natural.color(QPalette::Disabled, QPalette::Text), base));
    // The editor holds copies of the mark colours, so it is marked again, and only after the model
    // has been given the new ones.
    if (FEditor && Col() >= 1 && Row() >= 1) {
        MarkEditor(FModel->Refused(Col(), Row()));
    }
}

int StringGrid::Col() const {
    return currentIndex().isValid() ? currentIndex().column() + 1 : -1;
}
int StringGrid::Row() const {
    return currentIndex().isValid() ? currentIndex().row() + 1 : -1;
}

// A cell outside the table is ignored, and so is a header cell: column or row 0 becomes -1 and
// gives no valid index.
void StringGrid::SetCurrentCell(int col, int row) {
    const QModelIndex cell = FModel->index(row - 1, col - 1);
    if (!cell.isValid()) {
        return;
    }
    if (cell == currentIndex()) {
        // Selects it alone, as a move to it would.
        SelectTo(col, row);
        return;
    }
    setCurrentIndex(cell);
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base class goes first because it may scroll to the new cell, which changes where the
    // editor belongs.
    QTableView::currentChanged(current, previous);
    FEnd = QPoint(Col(), Row());
    if (FEditor) {
        LoadEditor();
        PlaceEditor();
    }
}

// Qt calls this when the view's layout or size changes, which can move the current cell under the
// editor.
void StringGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (FEditor) {
        PlaceEditor();
    }
}

// Puts the current cell's EditRole text into the editor and selects it whole, so that the first
// character typed replaces it. Whatever was in the editor is lost, and FEditing starts again at
// false. Without a current cell the editor is just emptied.
void StringGrid::LoadEditor() {
    const int col = Col();
    const int row = Row();
    if (col < 1 || row < 1) {
        FEditor->clear();
        return;
    }
    FModel->EndEditing();
    FArrival = FModel->Remember(col, row);
    FEditing = false;
    FEditor->setText(FModel->data(currentIndex(), Qt::EditRole).toString());
    FEditor->selectAll();
    MarkEditor(FModel->Refused(col, row));
}

// Needs a current cell when refused is true: the colours are read from the model's roles for it,
// so the editor looks like the cell it covers. Otherwise an empty palette makes the editor inherit
// its colours again.
void StringGrid::MarkEditor(bool refused) {
    if (!refused) {
        FEditor->setPalette(QPalette());
        FEditor->setToolTip(QString());
        return;
    }
    QPalette colours = FEditor->palette();
    colours.setColor(QPalette::Text,
                     FModel->data(currentIndex(), Qt::ForegroundRole).value<QBrush>().color());
    colours.setColor(QPalette::Base,
                     FModel->data(currentIndex(), Qt::BackgroundRole).value<QBrush>().color());
    FEditor->setPalette(colours);
    FEditor->setToolTip(FModel->Hint(Col(), Row()));
}

void StringGrid::PlaceEditor() {
    const QModelIndex cell = currentIndex();
    const QRect area = cell.isValid() ? visualRect(cell) : QRect();
    // There is no area without a current cell, or when its row or column is hidden.
    if (area.isEmpty()) {
        FEditor->hide();
        return;
    }
    // One pixel in on each side.
    FEditor->setGeometry(area.adjusted(1, 1, -1, -1));
    FEditor->show();
}

void StringGrid::ShowRefusedText(int col, int row) {
    if (!FEditor || !FModel->Refused(col, row)) {
        return;
    }
    SetCurrentCell(col, row);
    scrollTo(currentIndex());
    // Has to follow the move, which loads the EditRole text; Cell's text is put over it. The
    // selection and mark are set again here because SetCurrentCell loads nothing when the cell was
    // current already.
    FEditor->setText(FModel->Cell(col, row));
    FEditor->selectAll();
    MarkEditor(true);
    FEditor->setFocus(Qt::OtherFocusReason);
}

void StringGrid::EditorEdited(const QString& text) {
    const int col = Col();
    const int row = Row();
    if (col < 1 || row < 1) {
        return;
    }
    FModel->setData(currentIndex(), text, Qt::EditRole);
    // Set after setData, since a reload caused by the model's dataChanged would put it back to
    // false.
    FEditing = true;
    // Asked after the text is stored, so the mark follows the model's verdict on it at each key.
    MarkEditor(FModel->Refused(col, row));
}

} // namespace kovrin
