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
// EditRole) on the current cell reloads the editor. Escape gives the cell back
// the text and the value it had when the editor arrived. While the editor
// holds a text the model refused, it shows the model's warning colours and hint.
//
// Colours follow the palette in force, also when it changes: the text colour
// set for the grid shows where it reads on the palette's base (on its button
// face for the headers), and gives way to the palette's own text colour where
// it does not; the warning and stale colours are derived to read there too.
//
// Selection, as in a spreadsheet: the current cell (with the editor, if any)
// is one corner of a rectangle of selected data cells; a click makes a cell
// current, a drag or a Shift click or Shift and an arrow key move the other
// corner. As in a spreadsheet, a click (also on the current cell, where it
// lands on the editor) selects the cell's whole text, so that typing replaces
// it; a double click or F2 edits within the text, and so does typing once
// begun, after which clicks place the cursor. Arrows move the current cell; in the editor Left and Right move
// it only from the ends of its text, and Shift with Left or Right extends the selection only while the whole
// text is selected, else it selects text. Tab and Shift+Tab walk the cells row by row and, past the last or
// the first, pass the focus on; a grid entered by Tab starts at its first cell, by Shift+Tab at its last.
// Ctrl+A selects every data cell, also from the editor.
//
// Clipboard: Copy puts the selection (or all data cells) on the clipboard as
// tab-separated rows, as the model gives the texts; Ctrl+C copies cells unless
// the user selected part of the editor's text, which then goes as text. Paste
// (Ctrl+V, editable grids only) takes the exact values another KOVRIN window
// copied where the clipboard has them, else splits the clipboard text: a
// single value goes into the editor as if typed; a block goes to the model whole, and a refusal
// is announced by PasteRefused or PasteTooLarge, the grid showing no message
// itself. The context menu offers Paste (editable grids), Copy, Copy all,
// Copy with full precision and, on editable grids, Copy system, in the
// session's language. The editor leaves the undo and redo keys to the
// window's commands, and each arrival of the editor on a cell, and the focus
// leaving the grid (not for a menu or another window), ends the editing of
// the cell before as one undo step.
//
// Hand-made where QTableView's own means differ: its edit triggers open an
// editor only on a trigger and close it on commit, while this one is always
// open; a persistent editor would stay open, but QTableView's extended
// selection moves the current index (and with it that editor) to the corner
// the user extends to, while here the current cell keeps the editor and the
// other corner moves; and the editor's keys above (arrows at the text's ends,
// Shift with an arrow, Tab, Escape, the undo keys) need this grid's own
// filter either way.

#include "ui/adapters/session_grid_model.h"

#include <QPoint>
#include <QRect>
#include <QTableView>

class QLineEdit;

namespace kovrin {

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

    // The wanted text colour of data and header cells; what is drawn may be
    // the palette's own (see above).
    void SetTextColor(const QColor& color);

    // The current data cell, (column, row) counted with the headers at 0.
    int Col() const;
    int Row() const;
    // Makes a data cell current and the only one selected.
    void SetCurrentCell(int col, int row);

    // The selected data cells as one rectangle in grid coordinates (left and
    // top at least 1); the current cell alone when nothing else is selected,
    // an empty rectangle without a current cell.
    QRect Selection() const;
    // Selects from the current cell to (col, row), brought into the data
    // cells, and scrolls that corner into view; the current cell stays.
    void SelectTo(int col, int row);
    void SelectAllCells();

    // all: every data cell, else the selection, in the form given (full
    // precision: the exponent form of 18 digits with the decimal separator in
    // force). The clipboard gets the cells as text and as an HTML table and,
    // where every cell has an exact value, those values (ExactValuesMime).
    void Copy(bool all, SessionGridModel::CopyForm form) const;
    // The whole system, coefficients and constants, at full precision and
    // exact (input grids).
    void CopySystem() const;
    // Puts the editor on a cell showing a refused text, with that text
    // whole selected and the focus in it.
    void ShowRefusedText(int col, int row);
    // Does nothing on a grid that shows only.
    void Paste();

    QLineEdit* Editor() const { return FEditor; }

signals:
    // A pasted block stored nothing: the value at (row, col) of the block,
    // counted from 1, is no number.
    void PasteRefused(int row, int col, const QString& text);
    // A pasted block stored nothing: it does not fit from the current cell.
    void PasteTooLarge(const kovrin::Session::PasteOutcome& outcome);

protected:
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Typing into a grid without an editor moves nothing.
    void keyboardSearch(const QString&) override {}
    // Every change of the current cell selects it alone: the grid extends
    // the selection itself, whatever keys are held.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    // The palette's colours with the wanted text colour where it reads, and
    // the model's marks derived from them.
    void ShowColors();
    void LoadEditor();
    void ModelChanged(const QModelIndex& first, const QModelIndex& last, const QList<int>& roles);
    void KeepCurrentCell();
    void PlaceEditor();
    void EditorEdited(const QString& text);
    void MarkEditor(bool refused);
    void MoveCurrent(int colStep, int rowStep);
    // Walks one cell on; false past the end, where the focus moves on.
    bool TabStep(bool next);
    void EnteredBy(Qt::FocusReason reason);
    bool GridKey(const QKeyEvent& key);
    bool EditorKey(const QKeyEvent& key);
    // F2: edit within the text.
    static bool EditKey(const QKeyEvent& key);
    // The editor lost the focus: leaving the cell ends its editing.
    void LeftBy(Qt::FocusReason reason);
    bool EditorPressed(const QMouseEvent& press);
    bool EditorDoubleClicked(const QMouseEvent& press);
    bool EditorWhollySelected() const;
    // The data cell under a viewport point, one step beyond the edge when
    // the point lies outside, so that dragging there scrolls on.
    QModelIndex CellNear(const QPoint& point) const;

    SessionGridModel* FModel;
    QLineEdit* FEditor = nullptr;
    // The corner of the selection opposite the current cell.
    QPoint FEnd;
    bool FDragging = false;
    // Editing within the text (after a double click, F2 or a key typed):
    // a click then places the cursor instead of selecting the whole text.
    bool FEditing = false;
    SessionGridModel::Arrival FArrival;
    QColor FTextColor;
    // Set while ShowColors sets the palette, whose change it then ignores.
    bool FColoring = false;
};

} // namespace kovrin
