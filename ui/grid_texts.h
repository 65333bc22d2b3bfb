#pragma once
// The texts of a string grid with one fixed header row and one fixed header
// column, addressed (column, row) from 0 with the headers at 0.
//
// Every cell up to MaxCells x MaxCells keeps its text whatever the current row
// and column count, so texts beyond the count come back when the count grows.
// The model shows rows and columns 1..count-1 as items; row 0 and column 0
// are served as header data, which keeps them fixed while the grid scrolls.

#include <QAbstractTableModel>
#include <QString>

#include <array>

namespace kovrin {

class GridTexts : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int MaxCells = 26;

    GridTexts(int colCount, int rowCount, bool editable, QObject* parent = nullptr);

    int ColCount() const { return FColCount; }
    int RowCount() const { return FRowCount; }
    void SetColCount(int count);
    void SetRowCount(int count);

    const QString& Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::array<std::array<QString, MaxCells>, MaxCells> FTexts;
    int FColCount;
    int FRowCount;
    bool FEditable;
};

} // namespace kovrin
