#include "ui/adapters/string_grid.h"

#include "ui/adapters/session_grid_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace kovrin {

namespace {

void SetUpHeader(QHeaderView* header, int defaultSize) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(defaultSize);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
}

} // namespace

StringGrid::StringGrid(SessionGridModel* model, QWidget* parent) : QTableView(parent), FModel(model) {
    FModel->setParent(this);
    setModel(FModel);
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
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    if (!editable) {
        setSelectionMode(QAbstractItemView::NoSelection);
        setFocusPolicy(Qt::NoFocus);
        return;
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
    FEditor = new QLineEdit(viewport());
    FEditor->setObjectName(QStringLiteral("InplaceEditor"));
    FEditor->setFrame(false);
    FEditor->installEventFilter(this);
    setFocusProxy(FEditor);
    connect(FEditor, &QLineEdit::textEdited, this, &StringGrid::EditorEdited);
    connect(FModel, &QAbstractItemModel::dataChanged, this, &StringGrid::ModelChanged);
    connect(FModel, &QAbstractItemModel::rowsRemoved, this, &StringGrid::KeepCurrentCell);
    connect(FModel, &QAbstractItemModel::columnsRemoved, this, &StringGrid::KeepCurrentCell);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &StringGrid::PlaceEditor);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &StringGrid::PlaceEditor);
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

void StringGrid::KeepCurrentCell() {
    if (!currentIndex().isValid()) {
        SetCurrentCell(1, 1);
    }
}

void StringGrid::ModelChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
    if (!roles.isEmpty() && !roles.contains(Qt::EditRole)) {
        return;
    }
    const QModelIndex cell = currentIndex();
    if (cell.isValid() && cell.row() >= first.row() && cell.row() <= last.row() &&
        cell.column() >= first.column() && cell.column() <= last.column()) {
        LoadEditor();
    }
}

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
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text, color);
        colours.setColor(group, QPalette::ButtonText, color);
    }
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Active, QPalette::Base));
    setPalette(colours);
}

int StringGrid::Col() const {
    return currentIndex().isValid() ? currentIndex().column() + 1 : -1;
}
int StringGrid::Row() const {
    return currentIndex().isValid() ? currentIndex().row() + 1 : -1;
}

void StringGrid::SetCurrentCell(int col, int row) {
    const QModelIndex cell = FModel->index(row - 1, col - 1);
    if (cell.isValid()) {
        setCurrentIndex(cell);
    }
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (FEditor) {
        LoadEditor();
        PlaceEditor();
    }
}

void StringGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (FEditor) {
        PlaceEditor();
    }
}

void StringGrid::LoadEditor() {
    const int col = Col();
    const int row = Row();
    if (col < 1 || row < 1) {
        FEditor->clear();
        return;
    }
    FEditor->setText(FModel->data(currentIndex(), Qt::EditRole).toString());
    FEditor->selectAll();
}

void StringGrid::PlaceEditor() {
    const QModelIndex cell = currentIndex();
    const QRect area = cell.isValid() ? visualRect(cell) : QRect();
    if (area.isEmpty()) {
        FEditor->hide();
        return;
    }
    FEditor->setGeometry(area.adjusted(1, 1, -1, -1));
    FEditor->show();
}

void StringGrid::EditorEdited(const QString& text) {
    const int col = Col();
    const int row = Row();
    if (col < 1 || row < 1) {
        return;
    }
    FModel->setData(currentIndex(), text, Qt::EditRole);
}

void StringGrid::MoveCurrent(int colStep, int rowStep) {
    const int col = std::clamp(Col() + colStep, 1, ColCount() - 1);
    const int row = std::clamp(Row() + rowStep, 1, RowCount() - 1);
    SetCurrentCell(col, row);
    scrollTo(currentIndex());
}

bool StringGrid::EditorKey(int key) {
    const bool atStart = !FEditor->hasSelectedText() && FEditor->cursorPosition() == 0;
    const bool atEnd = !FEditor->hasSelectedText() && FEditor->cursorPosition() == FEditor->text().size();
    switch (key) {
    case Qt::Key_Up:
        MoveCurrent(0, -1);
        return true;
    case Qt::Key_Down:
        MoveCurrent(0, 1);
        return true;
    case Qt::Key_Tab:
        if (Col() < ColCount() - 1) {
            MoveCurrent(1, 0);
        } else if (Row() < RowCount() - 1) {
            SetCurrentCell(1, Row() + 1);
        }
        return true;
    case Qt::Key_Backtab:
        if (Col() > 1) {
            MoveCurrent(-1, 0);
        } else if (Row() > 1) {
            SetCurrentCell(ColCount() - 1, Row() - 1);
        }
        return true;
    case Qt::Key_Left:
        if (atStart) {
            MoveCurrent(-1, 0);
        }
        return atStart;
    case Qt::Key_Right:
        if (atEnd) {
            MoveCurrent(1, 0);
        }
        return atEnd;
    default:
        return false;
    }
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FEditor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            return false;
        }
        return EditorKey(key->key());
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace kovrin
