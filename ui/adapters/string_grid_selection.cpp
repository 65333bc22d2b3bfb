// The grid's keyboard, mouse and clipboard: moving and extending the
// selection, Tab through the cells and on, Escape, copy and paste, and the
// context menu.

#include "ui/adapters/string_grid.h"

#include "session/clipboard_text.h"
#include "ui/adapters/undo_keys.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <optional>
#include <utility>

namespace kovrin {

namespace {

// Plain text for any program, and an HTML table of the same cells, which
// spreadsheets paste as cells without an import dialog; the exact values for
// another KOVRIN window, where every cell has one.
void PutOnClipboard(const TextBlock& block, const std::optional<TextBlock>& exact) {
    // The clipboard takes ownership of this object in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(JoinClipboardText(block));
    data->setHtml(HtmlTable(block));
    // Without exact values the format is left out altogether, and a paste then falls back to the
    // text.
    if (exact) {
        data->setData(QString::fromLatin1(ExactValuesMime), ExactValuesData(*exact));
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

// The cells of area (data cells, from 1) as a copy in that form gives them.
TextBlock CopyBlock(const SessionGridModel& model, const QRect& area, SessionGridModel::CopyForm form) {
    // The outer list holds rows, the inner ones the cells of a row. QRect's bottom and right still
    // belong to the area, hence the <=: QRect(1, 1, 2, 3) gives columns 1 to 2 and rows 1 to 3.
    TextBlock block;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        QStringList texts;
        for (int col = area.left(); col <= area.right(); ++col) {
            texts << model.CopyText(col, row, form);
        }
        block << texts;
    }
    return block;
}

// Their exact values; nothing if a cell has none, since a block only partly
// exact would pass rounded values off as exact ones.
std::optional<TextBlock> ExactBlock(const SessionGridModel& model, const QRect& area) {
    TextBlock block;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        QStringList values;
        for (int col = area.left(); col <= area.right(); ++col) {
            const std::optional<QString> value = model.ExactCopyText(col, row);
            if (!value) {
                return std::nullopt;
            }
            values << *value;
        }
        block << values;
    }
    return block;
}

// The block on the clipboard, and whether it holds exact values (read with
// the point) rather than texts in the separators in force.
std::pair<TextBlock, bool> ClipboardBlock(char decimalSeparator) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString exact = QString::fromLatin1(ExactValuesMime);
    // Exact values win over the text that lies beside them, which may be rounded. The flag goes
    // along with the block, since the two kinds write their decimal separator differently.
    if (data && data->hasFormat(exact)) {
        return {ExactValuesBlock(data->data(exact)), true};
    }
    return {SplitClipboardText(QGuiApplication::clipboard()->text(), decimalSeparator), false};
}

} // namespace

// The event is ignored, so a held Shift or Ctrl cannot make Qt extend or toggle the selection.
// SelectTo and SelectAllCells get past this rule by calling the selection model directly.
QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent*) const {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

QRect StringGrid::Selection() const {
    QRect area;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        // Model indexes count data cells from 0, grid coordinates from 1, and both corners are
        // inclusive: model columns 0 to 2 become grid columns 1 to 3. Several ranges are joined
        // into the rectangle around them.
        area |=
            QRect(QPoint(range.left() + 1, range.top() + 1), QPoint(range.right() + 1, range.bottom() + 1));
    }
    if (area.isEmpty() && Col() >= 1 && Row() >= 1) {
        area = QRect(Col(), Row(), 1, 1);
    }
    return area;
}

// Needs a current cell, which is the fixed corner; that also means there is a data cell, so the
// clamp limits are in order. FEnd keeps the clamped corner, so pushing against an edge does not
// pile up steps: with ColCount() 4, asking for column 5 stores 3.
void StringGrid::SelectTo(int col, int row) {
    if (Col() < 1 || Row() < 1) {
        return;
    }
    FEnd = QPoint(std::clamp(col, 1, ColCount() - 1), std::clamp(row, 1, RowCount() - 1));
    const QModelIndex corner = FModel->index(FEnd.y() - 1, FEnd.x() - 1);
    // Selecting through the selection model leaves the current index alone, and with it the
    // editor. The corner may lie above or left of the current cell; QItemSelection puts the two in
    // order.
    selectionModel()->select(QItemSelection(currentIndex(), corner), QItemSelectionModel::ClearAndSelect);
    scrollTo(corner);
}

// A current cell is made first if there is none, since later extending starts from it. FEnd ends
// on the last cell, so a following Shift and arrow goes on from there.
void StringGrid::SelectAllCells() {
    if (Col() < 1 || Row() < 1) {
        SetCurrentCell(1, 1);
    }
    const QModelIndex first = FModel->index(0, 0);
    // The counts include the header, and the model's indexes start at 0, so the last data row is
    // RowCount() - 2.
    const QModelIndex last = FModel->index(RowCount() - 2, ColCount() - 2);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    FEnd = QPoint(ColCount() - 1, RowCount() - 1);
}

void StringGrid::MoveCurrent(int colStep, int rowStep) {
    const int col = std::clamp(Col() + colStep, 1, ColCount() - 1);
    const int row = std::clamp(Row() + rowStep, 1, RowCount() - 1);
    SetCurrentCell(col, row);
    scrollTo(currentIndex());
}

// Returns false, with the cell and the selection untouched, when there is nowhere to go, and the
// callers then pass the focus on. With three data columns and two data rows, Tab goes from (3, 1)
// to (1, 2) and is refused at (3, 2); Shift+Tab goes from (1, 2) back to (3, 1).
bool StringGrid::TabStep(bool next) {
    const int lastCol = ColCount() - 1;
    const int lastRow = RowCount() - 1;
    if (Col() < 1 || Row() < 1) {
        return false;
    }
    if (next && Col() < lastCol) {
        MoveCurrent(1, 0);
    } else if (next && Row() < lastRow) {
        SetCurrentCell(1, Row() + 1);
    } else if (!next && Col() > 1) {
        MoveCurrent(-1, 0);
    } else if (!next && Row() > 1) {
        SetCurrentCell(lastCol, Row() - 1);
    } else {
        return false;
    }
    scrollTo(currentIndex());
    return true;
}

// True tells Qt that the focus change is dealt with, so the focus stays in the grid while the
// current cell walks on.
bool StringGrid::focusNextPrevChild(bool next) {
    if (TabStep(next)) {
        return true;
    }
    // Past the last or first cell the focus goes on, not round the grid again.
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// Serves both the grid and its editor, whichever gets the focus. With reasons other than Tab and
// Shift+Tab, such as a click or a return from a menu, the current cell stays where it was.
void StringGrid::EnteredBy(Qt::FocusReason reason) {
    if (reason == Qt::TabFocusReason) {
        SetCurrentCell(1, 1);
    } else if (reason == Qt::BacktabFocusReason) {
        SetCurrentCell(ColCount() - 1, RowCount() - 1);
    } else {
        return;
    }
    scrollTo(currentIndex());
}

// The base class goes first, so the cell chosen by EnteredBy is the one that stands.
void StringGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    EnteredBy(event->reason());
}

// The keys that work alike with the focus in the grid or in the editor. True means the key is used
// up; on false the caller lets the base class or the editor have it.
bool StringGrid::GridKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::SelectAll)) {
        SelectAllCells();
        return true;
    }
    if (key.matches(QKeySequence::Copy)) {
        Copy(false, SessionGridModel::CopyForm::Shown);
        return true;
    }
    if (key.matches(QKeySequence::Paste)) {
        Paste();
        return true;
    }
    // Arrows on the number pad carry the keypad modifier; without removing it they would match
    // neither comparison below.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        // Shift+Tab may come as Key_Backtab or as Key_Tab with Shift, and both walk back. At the
        // end the scroll area's method is called directly, since the grid's own would only try
        // TabStep again.
        if (!TabStep(key.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier))) {
            QAbstractScrollArea::focusNextPrevChild(key.key() == Qt::Key_Tab &&
                                                    !(modifiers & Qt::ShiftModifier));
        }
        return true;
    }
    // A step is (columns, rows); (0, 0) stands for a key that is no arrow.
    const std::pair<int, int> step = key.key() == Qt::Key_Up      ? std::pair{0, -1}
                                     : key.key() == Qt::Key_Down  ? std::pair{0, 1}
                                     : key.key() == Qt::Key_Left  ? std::pair{-1, 0}
                                     : key.key() == Qt::Key_Right ? std::pair{1, 0}
                                                                  : std::pair{0, 0};
    if (step == std::pair{0, 0}) {
        return false;
    }
    // Shift moves the free corner, not the current cell: with both at (2, 2), Shift+Right and then
    // Shift+Down bring FEnd to (3, 3) and select four cells. Arrows with other modifiers are not
    // taken.
    if (modifiers == Qt::ShiftModifier) {
        SelectTo(FEnd.x() + step.first, FEnd.y() + step.second);
        return true;
    }
    if (modifiers == Qt::NoModifier) {
        MoveCurrent(step.first, step.second);
        return true;
    }
    return false;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (GridKey(*event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// An empty text counts as wholly selected, so in an empty cell Ctrl+C copies the cell and Shift
// with an arrow extends the selection at once.
bool StringGrid::EditorWhollySelected() const {
    return FEditor->text().isEmpty() || FEditor->selectedText() == FEditor->text();
}

// Sorts the editor's keys: false leaves a key to the line edit, true keeps it from it. The cases
// that belong to the text must come before GridKey, which would take the same keys for the cells.
bool StringGrid::EditorKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool sideways = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
    if (key.matches(QKeySequence::Copy) && !EditorWhollySelected() && FEditor->hasSelectedText()) {
        return false; // the user picked part of the text: that is what goes
    }
    if (EditKey(key)) {
        FEditing = true;
        // F2 drops the selection, so that typing adds at the end instead of replacing the text.
        FEditor->deselect();
        FEditor->end(false);
        return true;
    }
    if (key.key() == Qt::Key_Escape && modifiers == Qt::NoModifier && Col() >= 1 && Row() >= 1) {
        // The model gets its old state back first, because LoadEditor then shows what the model
        // holds.
        FModel->GiveBack(Col(), Row(), FArrival);
        LoadEditor();
        return true;
    }
    if (sideways && modifiers == Qt::ShiftModifier && !EditorWhollySelected()) {
        return false;
    }
    if (sideways && modifiers == Qt::NoModifier) {
        // While text is selected neither end counts, so the first arrow goes to the line edit and
        // only a later one leaves the cell. In an empty text the cursor is at both ends, so either
        // arrow moves on at once.
        const bool atStart = !FEditor->hasSelectedText() && FEditor->cursorPosition() == 0;
        const bool atEnd = !FEditor->hasSelectedText() && FEditor->cursorPosition() == FEditor->text().size();
        if (!(key.key() == Qt::Key_Left ? atStart : atEnd)) {
            return false;
        }
    }
    return GridKey(key);
}

// Sees the editor's events before the editor does; returning true keeps an event from it. The
// focus events are only noted here and still go on to the editor.
bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEditor) {
        return QTableView::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (UndoKey(*static_cast<QKeyEvent*>(event))) {
            // Left unaccepted, so the window's undo and redo commands take it
            // rather than the editor's own undo of its text.
            return true;
        }
        if (EditKey(*static_cast<QKeyEvent*>(event))) {
            // Accepting the override makes F2 arrive as an ordinary key press, which EditorKey
            // handles, rather than set off a shortcut of the window.
            event->accept(); // F2 in a cell edits it, as in a spreadsheet
            return true;
        }
        break;
    case QEvent::KeyPress:
        return EditorKey(*static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        EnteredBy(static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        LeftBy(static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::MouseButtonPress:
        return EditorPressed(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return EditorDoubleClicked(*static_cast<QMouseEvent*>(event));
    default:
        break;
    }
    return QTableView::eventFilter(watched, event);
}

void StringGrid::LeftBy(Qt::FocusReason reason) {
    // A menu or another window over this one does not leave the cell.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) {
        return;
    }
    FModel->EndEditing();
    // The next click on the editor selects the whole text again.
    FEditing = false;
}

// While FEditing is set the press goes through, and the line edit places the cursor itself.
// Otherwise the press is kept from it, since its own handling would drop the selection made here.
bool StringGrid::EditorPressed(const QMouseEvent& press) {
    if (FEditing || press.button() != Qt::LeftButton) {
        return false;
    }
    // A click selects the cell's whole text, so that typing replaces it;
    // placing the cursor takes a double click or F2.
    FEditor->setFocus(Qt::MouseFocusReason);
    FEditor->selectAll();
    return true;
}

// Handled here because the line edit would select a word on a double click. The first press has
// already selected the whole text, so the selection is dropped before the cursor goes to the point
// clicked.
bool StringGrid::EditorDoubleClicked(const QMouseEvent& press) {
    if (press.button() != Qt::LeftButton) {
        return false;
    }
    FEditing = true;
    FEditor->setFocus(Qt::MouseFocusReason);
    FEditor->deselect();
    FEditor->setCursorPosition(FEditor->cursorPositionAt(press.position().toPoint()));
    return true;
}

bool StringGrid::EditKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F2 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QModelIndex StringGrid::CellNear(const QPoint& point) const {
    const QRect area = viewport()->rect();
    // Outside the viewport there is no cell to find, so the point is first brought to the nearest
    // edge and the step beyond is added afterwards. In a viewport 200 pixels wide, x = 230 is
    // looked up at 199; if that is model column 3, the result is column 4, or the last one if
    // there is no fourth.
    const QPoint inside(std::clamp(point.x(), area.left(), area.right()),
                        std::clamp(point.y(), area.top(), area.bottom()));
    const QModelIndex cell = indexAt(inside);
    if (!cell.isValid()) {
        return cell;
    }
    const int col = cell.column() + (point.x() > area.right() ? 1 : point.x() < area.left() ? -1 : 0);
    const int row = cell.row() + (point.y() > area.bottom() ? 1 : point.y() < area.top() ? -1 : 0);
    return FModel->index(std::clamp(row, 0, RowCount() - 2), std::clamp(col, 0, ColCount() - 2));
}

// The base class is not called, so Qt's own selecting and dragging do not interfere. Other buttons
// and clicks beyond the cells change nothing.
void StringGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !cell.isValid()) {
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        SelectTo(cell.column() + 1, cell.row() + 1);
    } else {
        SetCurrentCell(cell.column() + 1, cell.row() + 1);
    }
    FDragging = true;
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // The button is checked as well as the flag, so that a release which never reached the grid
    // does not leave the selection following the mouse.
    if (!FDragging || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QModelIndex cell = CellNear(event->position().toPoint());
    if (cell.isValid()) {
        SelectTo(cell.column() + 1, cell.row() + 1);
    }
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    FDragging = false;
}

// Qt sends the second press of a quick pair as a double click; it counts as a plain press, so a
// drag can start from it too.
void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void StringGrid::Copy(bool all, SessionGridModel::CopyForm form) const {
    // The headers are left out: with ColCount() 4 the area is 3 wide and covers columns 1 to 3. An
    // empty area leaves the clipboard as it was.
    const QRect area = all ? QRect(1, 1, ColCount() - 1, RowCount() - 1) : Selection();
    if (area.isEmpty()) {
        return;
    }
    PutOnClipboard(CopyBlock(*FModel, area, form), ExactBlock(*FModel, area));
}

void StringGrid::CopySystem() const {
    PutOnClipboard(FModel->SystemTexts(), FModel->SystemExactTexts());
}

void StringGrid::Paste() {
    // A grid that only shows has no editor, and a block needs a current cell to start from.
    if (!FEditor || Col() < 1 || Row() < 1) {
        return;
    }
    const auto [block, exact] = ClipboardBlock(FModel->DecimalSeparator());
    if (block.isEmpty()) {
        return;
    }
    // One value is inserted at the cursor and replaces only what is selected there: with ".5"
    // selected in "12.5", pasting "7" hands the model "127". An empty value changes nothing, even
    // when the whole text is selected.
    if (block.size() == 1 && block.front().size() == 1) {
        const QString& value = block.front().front();
        if (!value.isEmpty()) {
            FEditor->insert(exact ? ExactValueTyped(value, FModel->DecimalSeparator()) : value);
            EditorEdited(FEditor->text());
        }
        return;
    }
    const Session::PasteOutcome outcome = FModel->Paste(Col(), Row(), block, exact);
    if (outcome.TooLarge) {
        emit PasteTooLarge(outcome);
        return;
    }
    if (!outcome.Pasted) {
        emit PasteRefused(outcome.Row, outcome.Col, outcome.Text);
        return;
    }
    // Rows may differ in length, so the widest one sets the selection. Rows of three and two
    // values pasted at (2, 3) select up to column 2 + 3 - 1 = 4 and row 3 + 2 - 1 = 4.
    qsizetype width = 0;
    for (const QStringList& texts : block) {
        width = std::max(width, texts.size());
    }
    SelectTo(Col() + static_cast<int>(width) - 1, Row() + static_cast<int>(block.size()) - 1);
    // The editor stays in view, where the block begins.
    scrollTo(currentIndex());
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex cell = indexAt(event->pos());
    // A click inside the selection keeps it, so that Copy takes all of it; a click on another cell
    // makes that one current first.
    if (cell.isValid() && !selectionModel()->isSelected(cell)) {
        SetCurrentCell(cell.column() + 1, cell.row() + 1);
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("GridMenu"));
    if (FEditor) {
        QAction* paste = menu.addAction(FModel->Wording(TextId::MenuPaste), this, &StringGrid::Paste);
        // The menu lives only while it is open, so the shortcut mainly shows the key; GridKey does
        // the work at other times.
        paste->setShortcut(QKeySequence::Paste);
        menu.addSeparator();
    }
    using Form = SessionGridModel::CopyForm;
    QAction* copy =
        menu.addAction(FModel->Wording(TextId::MenuCopy), this, [this] { Copy(false, Form::Shown); });
    copy->setShortcut(QKeySequence::Copy);
    menu.addAction(FModel->Wording(TextId::MenuCopyAll), this, [this] { Copy(true, Form::Shown); });
    menu.addAction(FModel->Wording(TextId::MenuCopyFullPrecision), this,
                   [this] { Copy(false, Form::FullPrecision); });
    if (FEditor) {
        menu.addAction(FModel->Wording(TextId::MenuCopySystem), this, &StringGrid::CopySystem);
    }
    // exec returns only once the menu has closed, so the menu can live on the stack.
    menu.exec(event->globalPos());
}

} // namespace kovrin
