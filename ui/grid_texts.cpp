/*
 * Keeps the texts of a grid in a fixed array and serves the part within the current counts to Qt
 * views. The array and counts include the header row and column, while Qt's indexes do not, so
 * each crossing between the two shifts by one. SetColCount and SetRowCount announce size changes;
 * SetCell stores a text and then signals the matching header or item.
 */
#include "ui/grid_texts.h"

#include <algorithm>

namespace kovrin {

namespace {

// The lower bound of 1 keeps the header row and column, so the item counts, which are one less,
// never fall below 0.
int Bounded(int count) {
    return std::clamp(count, 1, GridTexts::MaxCells);
}

} // namespace

GridTexts::GridTexts(int colCount, int rowCount, bool editable, QObject* parent)
    : QAbstractTableModel(parent), FColCount(Bounded(colCount)), FRowCount(Bounded(rowCount)),
      FEditable(editable) {}

void GridTexts::SetColCount(int count) {
    count = Bounded(count);
    if (count > FColCount) {
        // Qt wants the first and last new item column: growing from 3 to 5 inserts 2 to 3. The
        // count must change between the begin and end calls.
        beginInsertColumns({}, FColCount - 1, count - 2);
        FColCount = count;
        endInsertColumns();
    } else if (count < FColCount) {
        // Shrinking from 5 to 3 removes item columns 2 to 3; their texts stay in FTexts.
        beginRemoveColumns({}, count - 1, FColCount - 2);
        FColCount = count;
        endRemoveColumns();
    }
}

void GridTexts::SetRowCount(int count) {
    count = Bounded(count);
    if (count > FRowCount) {
        beginInsertRows({}, FRowCount - 1, count - 2);
        FRowCount = count;
        endInsertRows();
    } else if (count < FRowCount) {
        beginRemoveRows({}, count - 1, FRowCount - 2);
        FRowCount = count;
        endRemoveRows();
    }
}

const QString& GridTexts::Cell(int col, int row) const {
    return FTexts.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
}

void GridTexts::SetCell(int col, int row, const QString& text) {
    // at() throws std::out_of_range for a position outside the array.
    QString& cell = FTexts.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
    if (cell == text) {
        return;
    }
    cell = text;
    // A cell beyond the counts has no item or header to signal.
    if (col >= FColCount || row >= FRowCount) {
        return;
    }
    if (row == 0 && col > 0) {
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    } else if (col == 0 && row > 0) {
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    } else if (row > 0) {
        const QModelIndex item = index(row - 1, col - 1);
        emit dataChanged(item, item, {Qt::DisplayRole});
    }
}

int GridTexts::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRowCount - 1;
}

int GridTexts::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FColCount - 1;
}

QVariant GridTexts::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return Cell(index.column() + 1, index.row() + 1);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

QVariant GridTexts::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole) {
        return orientation == Qt::Horizontal ? Cell(section + 1, 0) : Cell(0, section + 1);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

Qt::ItemFlags GridTexts::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FEditable) {
        result |= Qt::ItemIsEditable;
    }
    return result;
}

} // namespace kovrin
