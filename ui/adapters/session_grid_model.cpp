/*
 * Presents the equations and results of a session to Qt views as table cells and hands edits back
 * to it. A read goes from data or Cell to Cached, which picks between a refused text, a typed one,
 * a result formatted by the session and a cached entry text. Edits travel from setData, Paste or
 * GiveBack to the editable session, which stays the holder of the numbers. Cells count from 1 in
 * these methods, while Qt's indexes count from 0. FOrder and FCols are the shape last announced to
 * the views, so Refill has to run after the session's order changes.
 */
#include "ui/adapters/session_grid_model.h"

#include "core/entry_rule.h"
#include "core/exact_text.h"

#include "session/clipboard_text.h"
#include "session/session.h"

#include <QBrush>

namespace kovrin {

// Square() reads FKind and FCols reads FOrder, so the header must go on declaring FKind, FOrder
// and FCols in this order: members are initialised in the order of declaration.
SessionGridModel::SessionGridModel(const Session& session, Session* editable, Kind kind, QObject* parent)
    : QAbstractTableModel(parent), FSession(session), FEditable(editable), FKind(kind),
      FOrder(session.State().FRowCount), FCols(Square() ? FOrder : 1),
      FTexts(static_cast<std::size_t>(FOrder)), FForm(session.Form()) {
    // Fills the headers of all columns up to the largest order, so that Header finds a text beyond
    // N too. For order 3 these are "* X1 +", "* X2 +", "* X3", then "* X4 +" and so on, since just
    // column N goes without the plus.
    for (int j = 1; j <= Cells; ++j) {
        FColumnHeaders[static_cast<std::size_t>(j - 1)] = MatrixColumnHeader(j, FOrder);
    }
}

// A change of order also alters a column that was there before: going from 3 to 4 turns "* X3"
// into "* X3 +", and going back takes the plus away again. Hence the whole run up to FOrder is
// rewritten.
void SessionGridModel::WriteColumnHeaders() {
    for (int j = 1; j <= FOrder; ++j) {
        FColumnHeaders[static_cast<std::size_t>(j - 1)] = MatrixColumnHeader(j, FOrder);
    }
}

QString SessionGridModel::MatrixColumnHeader(int j, int n) {
    return QStringLiteral("* X%1").arg(j) + (j == n ? QString() : QStringLiteral(" +"));
}

QString SessionGridModel::Header(int col, int row) const {
    if (row == 0 && col == 0) {
        return {};
    }
    if (row == 0) {
        switch (FKind) {
        case Kind::Coefficients:
            return FColumnHeaders.at(static_cast<std::size_t>(col - 1));
        case Kind::Inverse:
            return QString::number(col);
        case Kind::Solution:
            return FSession.SolutionHeader(col);
        default:
            return {};
        }
    }
    switch (FKind) {
    case Kind::Constants:
        return QStringLiteral(" =");
    case Kind::Solution:
        return QStringLiteral("X") + QString::number(row) + QLatin1Char('=');
    default:
        return QString::number(row);
    }
}

int SessionGridModel::ResultColumn(int col) const {
    return FKind == Kind::Solution ? 0 : col;
}

// With general results the session counts columns from 0: grid column 1 is column 0 (x0), and grid
// column 2 is column 1, the first free unknown.
int SessionGridModel::SessionColumn(int col) const {
    return FSession.General() ? col - 1 : ResultColumn(col);
}

// The constants are the last column of the augmented matrix: for order 3 the single grid column
// maps to element column 4. The order comes from the session, not from FOrder.
int SessionGridModel::ElementColumn(int col) const {
    return FKind == Kind::Constants ? FSession.State().FRowCount + 1 : col;
}

TypedValue SessionGridModel::Entry(int col, int row) const {
    return FSession.State().Typed(row, ElementColumn(col));
}

// W holds the solution in column n + 1 and the inverse right after it: for order 3 the solution is
// column 4 and the inverse columns 5 to 7. The value is written even when the result is false, so
// a caller has to test the result before using it.
bool SessionGridModel::Source(int col, int row, Extended& value) const {
    const EquationState& state = FSession.State();
    const int n = state.FRowCount;
    switch (FKind) {
    case Kind::Coefficients:
    case Kind::Constants:
        value = state.A(row, ElementColumn(col));
        return true;
    case Kind::Inverse:
        value = state.W(row, n + 1 + col);
        return FSession.HasResults();
    case Kind::Solution:
        value = state.W(row, n + 1);
        return FSession.HasResults() || FSession.General();
    }
    return false;
}

// The order of the tests decides what shows: a refused text wins over a typed one, and a typed one
// over the formatted value. At does not check its indexes, so the cell must lie inside the grid.
// Though const, this writes to the mutable FTexts when it formats an entry.
QString SessionGridModel::Cached(int col, int row) const {
    Text& text = At(col, row);
    if (const QString* refused = RefusedText(col, row)) {
        return *refused;
    }
    if (text.Typed) {
        return text.Shown;
    }
    // Results are formatted on each read and never stored in FTexts; Source is asked here just to
    // learn whether there is a result to show.
    if (!Input()) {
        Extended value = 0;
        if (!Source(col, row, value)) {
            return {};
        }
        // Exact results have no Extended value to key a cache on; the
        // session formats them in the display options in force.
        if (FSession.General()) {
            return FSession.GeneralText(row, col - 1);
        }
        return FSession.ResultText(row, ResultColumn(col));
    }
    const TypedValue value = Entry(col, row);
    // Current says only that the number form still fits. Comparing the value as well catches an
    // element that changed in the session without a Refill in between.
    if (!text.Current || !text.Value.SameAs(value)) {
        text.Shown = FSession.EntryText(value);
        text.Value = value;
        text.Current = true;
    }
    return text.Shown;
}

QString SessionGridModel::Cell(int col, int row) const {
    if (row == 0 || col == 0) {
        return Header(col, row);
    }
    // Cached indexes without a check, so cells beyond the announced shape have to be turned away
    // first.
    if (row > FOrder || col >= ColCount()) {
        return {};
    }
    return Cached(col, row);
}

void SessionGridModel::Refill() {
    const int n = FSession.State().FRowCount;
    if (n > FOrder) {
        // The storage grows before the rows are announced, because a view may read the new cells
        // as soon as endInsertRows runs. It is not cut back when the order falls.
        if (FTexts.size() < static_cast<std::size_t>(n)) {
            FTexts.resize(static_cast<std::size_t>(n));
        }
        // Qt wants the first and last new row counted from 0, and the count changed between begin
        // and end: going from order 3 to 5 announces rows 3 and 4.
        beginInsertRows({}, FOrder, n - 1);
        FOrder = n;
        endInsertRows();
    } else if (n < FOrder) {
        beginRemoveRows({}, n, FOrder - 1);
        FOrder = n;
        endRemoveRows();
    }
    // The solution grid can change its width while the order stays the same, so columns are
    // compared apart from rows.
    const int cols = Square() ? n : (FKind == Kind::Solution ? FSession.SolutionColumns() : 1);
    if (cols > FCols) {
        beginInsertColumns({}, FCols, cols - 1);
        FCols = cols;
        endInsertColumns();
    } else if (cols < FCols) {
        beginRemoveColumns({}, cols, FCols - 1);
        FCols = cols;
        endRemoveColumns();
    }
    if (FKind == Kind::Coefficients) {
        WriteColumnHeaders();
    }
    const NumberForm form = FSession.Form();
    const bool fractions = FSession.DisplayMode() == DisplayFraction;
    for (auto& row : FTexts) {
        for (Text& text : row) {
            text.Typed = false;
            // FForm and FFractions must still hold the previous form here, which is why they are
            // updated only after the loop. Switching to fractions, for instance, finds FFractions
            // false and drops every formatted text.
            text.Current = text.Current && form == FForm && fractions == FFractions;
        }
    }
    FFractions = fractions;
    FForm = form;
    emit dataChanged(index(0, 0), index(FOrder - 1, FCols - 1));
    emit headerDataChanged(Qt::Horizontal, 0, FCols - 1);
    emit headerDataChanged(Qt::Vertical, 0, FOrder - 1);
}

int SessionGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FOrder;
}

int SessionGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FCols;
}

QVariant SessionGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    if (role == Qt::DisplayRole) {
        return Cached(col, row);
    }
    if (role == Qt::EditRole && Input()) {
        if (const QString* refused = RefusedText(col, row)) {
            return *refused;
        }
        return FSession.EditText(Entry(col, row));
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return Mark(col, row, role);
}

bool SessionGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !FEditable) {
        return false;
    }
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    const QString text = value.toString();
    const bool stored = FEditable->SetEntry(row, ElementColumn(col), text);
    Text& shown = At(col, row);
    // A number as typed takes the place of the formatted one until a refill
    // makes that anew; a refused text is the session's to keep.
    shown.Shown = text;
    // Shown no longer matches the stored Value, so once Refill clears Typed, Cached has to format
    // the entry anew instead of showing the typed text as if it were the formatted one.
    shown.Current = false;
    shown.Typed = stored;
    emit dataChanged(index, index, {Qt::DisplayRole});
    // A refused text also counts as taken, since it goes on showing in the cell; whether it became
    // a number is told by Refused, not by this result.
    return true;
}

QVariant SessionGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole) {
        return orientation == Qt::Horizontal ? Header(section + 1, 0) : Header(0, section + 1);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    }
    return {};
}

Qt::ItemFlags SessionGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (FEditable) {
        result |= Qt::ItemIsEditable;
    }
    return result;
}

void SessionGridModel::SetMarkColors(const QColor& refused, const QColor& refusedBack, const QColor& stale) {
    if (refused == FRefusedColor && refusedBack == FRefusedBack && stale == FStaleColor) {
        return;
    }
    FRefusedColor = refused;
    FRefusedBack = refusedBack;
    FStaleColor = stale;
    emit dataChanged(index(0, 0), index(FOrder - 1, FCols - 1), {Qt::ForegroundRole, Qt::BackgroundRole});
}

void SessionGridModel::SetStale(bool stale) {
    if (stale == FStale) {
        return;
    }
    FStale = stale;
    // Of the roles Mark answers, staleness affects just the text colour and the hint; the
    // background belongs to refused entries.
    emit dataChanged(index(0, 0), index(FOrder - 1, FCols - 1), {Qt::ForegroundRole, Qt::ToolTipRole});
}

bool SessionGridModel::Refused(int col, int row) const {
    if (row < 1 || row > FOrder || col < 1 || col >= ColCount()) {
        return false;
    }
    return RefusedText(col, row) != nullptr;
}

// The fault is not stored but found again by reading the refused text with the decimal separator
// now in force. The test of Refused comes first because RefusedText may be null.
EntryFault SessionGridModel::RefusedFault(int col, int row) const {
    if (!Refused(col, row)) {
        return EntryFault::None;
    }
    return ReadEntry(RefusedText(col, row)->toStdString(), DecimalSeparator()).Fault;
}

const QString* SessionGridModel::RefusedText(int col, int row) const {
    return Input() ? FSession.RefusedText(row, ElementColumn(col)) : nullptr;
}

// The first case that applies gives the hint: a refused text, then a text marked as approximate,
// then stale results. An approximate result therefore names its exact value even while the results
// are stale.
QString SessionGridModel::Hint(int col, int row) const {
    if (Refused(col, row)) {
        const bool overZero = RefusedFault(col, row) == EntryFault::ZeroDenominator;
        return Wording(overZero ? TextId::HintZeroDenominator : TextId::HintNotANumber)
            .arg(FSession.EntryText(Entry(col, row)).trimmed());
    }
    const bool inside = row >= 1 && row <= FOrder && col >= 1 && col < ColCount();
    if (inside && Cached(col, row).startsWith(QString::fromUtf8(ApproximateMark))) {
        const QString exact =
            Input()
                ? FSession.ExactEntryText(Entry(col, row), DecimalSeparator())
                : FSession.ExactResultText(row, SessionColumn(col), DecimalSeparator()).value_or(QString());
        return Wording(TextId::HintExactValue).arg(exact);
    }
    if (FStale && !Input() && row >= 1 && row <= FOrder && col >= 1 && col < ColCount() &&
        !Cached(col, row).isEmpty()) {
        return Wording(TextId::HintStaleResults);
    }
    return {};
}

// The two colours cannot compete for a cell, as refused texts exist only in input grids and
// staleness counts only in result grids. An empty QVariant leaves the view to its own default.
QVariant SessionGridModel::Mark(int col, int row, int role) const {
    switch (role) {
    case Qt::ForegroundRole:
        if (Refused(col, row)) {
            return QBrush(FRefusedColor);
        }
        return FStale && !Input() ? QVariant(QBrush(FStaleColor)) : QVariant();
    case Qt::BackgroundRole:
        return Refused(col, row) ? QVariant(QBrush(FRefusedBack)) : QVariant();
    case Qt::ToolTipRole: {
        const QString hint = Hint(col, row);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    default:
        return {};
    }
}

QString SessionGridModel::CopyText(int col, int row, CopyForm form) const {
    if (row < 1 || row > FOrder || col < 1 || col >= ColCount()) {
        return {};
    }
    Extended value = 0;
    // For a result grid this stops the copy when there is nothing solved; for an input grid it
    // always succeeds and fetches the value used at full precision below.
    if (!Source(col, row, value)) {
        return {};
    }
    const QString* refused = RefusedText(col, row);
    // At full precision a refused text is passed over, and the copy goes on with the number the
    // element holds.
    if (refused && form != CopyForm::FullPrecision) {
        return CopiedText(*refused);
    }
    switch (form) {
    case CopyForm::Shown:
        // Outside the Fraction form the copy is what the cell shows, as typed.
        if (FSession.DisplayMode() != DisplayFraction) {
            return CopiedText(Cached(col, row));
        }
        return Input() ? FSession.DecimalEntryText(Entry(col, row))
                       : FSession.DecimalResultText(row, SessionColumn(col));
    case CopyForm::Fractions:
        return Input() ? FSession.FractionEntryText(Entry(col, row))
                       : FSession.FractionResultText(row, SessionColumn(col));
    case CopyForm::FullPrecision:
        break;
    }
    if (Input()) {
        return FullPrecisionText(value, DecimalSeparator());
    }
    return FSession.General() ? FSession.GeneralFullPrecision(row, col - 1)
                              : FSession.ResultFullPrecision(row, ResultColumn(col));
}

std::optional<QString> SessionGridModel::ExactCopyText(int col, int row) const {
    if (row < 1 || row > FOrder || col < 1 || col >= ColCount() || Refused(col, row)) {
        return std::nullopt;
    }
    if (Input()) {
        // The decimal point is fixed, whatever separator is in force, so the exact text does not
        // depend on the display settings.
        return FSession.ExactEntryText(Entry(col, row), '.');
    }
    Extended value = 0;
    if (!Source(col, row, value)) {
        return std::nullopt;
    }
    return FSession.ExactResultText(row, SessionColumn(col), '.');
}

TextBlock SessionGridModel::SystemTexts() const {
    return SystemBlock(FSession.State(), DecimalSeparator());
}

// Gives one row per equation with the constant last: order 2 makes two rows of three texts.
// Elements are read straight from the state, so one with a refused text contributes the number it
// still holds.
TextBlock SessionGridModel::SystemExactTexts() const {
    const EquationState& state = FSession.State();
    const int n = state.FRowCount;
    TextBlock block;
    for (int i = 1; i <= n; ++i) {
        QStringList row;
        for (int j = 1; j <= n + 1; ++j) {
            row << FSession.ExactEntryText(state.Typed(i, j), '.');
        }
        block << row;
    }
    return block;
}

void SessionGridModel::EndEditing() {
    if (FEditable) {
        FEditable->CloseStep();
    }
}

// The block's first value lands on the element behind the cell, which for the constants grid is
// column N + 1. Nothing is signalled here; Refill announces the cells and clears the typed texts
// that would otherwise hide pasted values.
Session::PasteOutcome SessionGridModel::Paste(int col, int row, const TextBlock& block, bool exact) {
    if (!FEditable) {
        return {};
    }
    return exact ? FEditable->PasteExact(row, ElementColumn(col), block)
                 : FEditable->Paste(row, ElementColumn(col), block);
}

SessionGridModel::Arrival SessionGridModel::Remember(int col, int row) const {
    Arrival arrival;
    if (!Input()) {
        return arrival;
    }
    Cached(col, row); // brings a formatted text up to date with its value
    const Text& text = At(col, row);
    arrival.Shown = text.Shown;
    arrival.Typed = text.Typed;
    if (const QString* refused = RefusedText(col, row)) {
        arrival.Refused = *refused;
    }
    arrival.Value = Entry(col, row);
    return arrival;
}

// Current is cleared because the cached Value is not put back with the text: a formatted entry is
// made anew from the restored element, while a typed one shows arrival.Shown again. The signal
// comes last, so that a view reading at once finds the session already restored.
void SessionGridModel::GiveBack(int col, int row, const Arrival& arrival) {
    if (!FEditable) {
        return;
    }
    Text& text = At(col, row);
    text.Shown = arrival.Shown;
    text.Current = false;
    text.Typed = arrival.Typed;
    FEditable->RestoreEntry(row, ElementColumn(col), arrival.Value,
                            arrival.Refused ? &*arrival.Refused : nullptr);
    const QModelIndex cell = index(row - 1, col - 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

} // namespace kovrin
