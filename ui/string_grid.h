#pragma once
// A string grid with one fixed header row and column, as the program's grids
// need it: texts kept beyond the current row and column count, column widths
// and row heights set per cell line, and for an editable grid an in-place
// editor that is always open on the current data cell.
//
// The editing cycle: when the editor arrives on a cell, OnGetEditText gives its
// text and the whole text is selected; OnSetEditText is called after every
// change the user makes, with the editor's whole text, right after the cell's
// own text has become that text. Loading the editor by the program never calls
// OnSetEditText, and leaving a cell hands nothing over, so a visit without
// typing never changes a stored value. Writing the editor's cell with SetCell
// reloads the editor.

#include <QTableView>

#include <functional>

class QLineEdit;

namespace kovrin {

class GridTexts;

class StringGrid : public QTableView {
    Q_OBJECT
public:
    using GetEditTextHandler = std::function<QString(int col, int row)>;
    using SetEditTextHandler = std::function<void(int col, int row, const QString& text)>;

    static constexpr int DefaultColWidth = 50;
    static constexpr int DefaultRowHeight = 20;

    StringGrid(int colCount, int rowCount, bool editable, QWidget* parent = nullptr);

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);
    void SetRowCount(int count);

    const QString& Cells(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    int ColWidth(int col) const;
    int RowHeight(int row) const;
    void SetColWidth(int col, int width);
    void SetRowHeight(int row, int height);

    // Text colour of data and header cells; a disabled grid keeps it.
    void SetTextColor(const QColor& color);

    // The current data cell, (column, row) counted with the headers at 0.
    int Col() const;
    int Row() const;
    void SetCurrentCell(int col, int row);

    QLineEdit* Editor() const { return FEditor; }

    GetEditTextHandler OnGetEditText;
    SetEditTextHandler OnSetEditText;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadEditor();
    void PlaceEditor();
    void EditorEdited(const QString& text);
    void MoveCurrent(int colStep, int rowStep);
    bool EditorKey(int key);

    GridTexts* FTexts;
    QLineEdit* FEditor = nullptr;
};

} // namespace kovrin
