#pragma once
// A grid view of one SessionGridModel with its fixed header row and column,
// column widths and row heights set per cell line, and for an editable grid
// the in-place editor, always open on the current data cell.
//
// The editing cycle, kept here and nowhere else: when the editor arrives on a
// cell it shows the model's EditRole text with the whole text selected; after
// every change the user makes, the editor's whole text goes to the model's
// setData. Loading the editor by the program hands nothing over, and leaving a
// cell hands nothing over, so a visit without typing never changes a stored
// value. A change of the model that names stored values (no roles, or
// EditRole) on the current cell reloads the editor.
//
// A hand-made editor rather than a delegate's: Qt opens a delegate's editor
// only for an edit trigger and closes it on leaving, but this one never closes.

#include <QTableView>

class QLineEdit;

namespace kovrin {

class SessionGridModel;

class StringGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int DefaultColWidth = 50;
    static constexpr int DefaultRowHeight = 20;

    // The model is the grid's to keep; it is editable when it takes edits.
    StringGrid(SessionGridModel* model, QWidget* parent = nullptr);

    SessionGridModel& Model() const { return *FModel; }
    int ColCount() const;
    int RowCount() const;
    QString Cells(int col, int row) const;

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

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadEditor();
    void ModelChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);
    void KeepCurrentCell();
    void PlaceEditor();
    void EditorEdited(const QString& text);
    void MoveCurrent(int colStep, int rowStep);
    bool EditorKey(int key);

    SessionGridModel* FModel;
    QLineEdit* FEditor = nullptr;
};

} // namespace kovrin
