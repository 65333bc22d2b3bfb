#pragma once
// One of the four grids of the window as a table model over the session:
// the input grids (coefficients, constants) and the result grids (inverse,
// solution). Rows and columns 1..N are the items; row 0 and column 0 are the
// fixed headers, served as header data so that they stay while the grid
// scrolls. Cell(col, row) addresses both from 0, as the sizing pass reads them.
//
// Display texts are the session's values formatted on read. A text is kept
// and shown again as long as its value and the session's number form stay
// the same, so a refill formats only what changed. A number the user types into an input cell shows as typed
// until the next Refill. EditRole gives an input cell's
// stored value formatted (the editor's text on arrival); setData with EditRole hands a typed text to the
// session by the entry rule and then signals dataChanged for DisplayRole only (the look of a cell follows
// its text): the stored value as the editor shows it did not change under the user's hands. Refill signals
// every cell with no roles named, meaning stored values too.
//
// Marks: a typed text that the entry rule refused (kept by the session through
// every refill until corrected, and the editor's text on arrival) shows in the warning
// colours with a hint naming the value the element still holds; while the
// view calls the results stale, the result cells show in the stale colour
// with a hint saying so. Copy texts are the shown texts as a spreadsheet
// takes them (decimals for fractions), the values held at full precision or
// reduced fractions, and beside them the exact values for another window.
//
// The headers follow fixed rules that need no translation: "* X1 +" over the
// coefficient columns (the last one of order N without the plus), the row
// numbers, " =" before the constants, "X1=" before the solution. Where exact
// results find infinitely many solutions, the solution grid shows x0 and
// then one column per free unknown, headed by that unknown. A coefficient
// header beyond N keeps the text of the order it was last shown with.

#include "core/entry_rule.h"
#include "core/extended.h"
#include "session/session.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kovrin {

class SessionGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Coefficients, Constants, Inverse, Solution };

    // editable: the session that takes typed texts; null for a grid that
    // shows only.
    SessionGridModel(const Session& session, Session* editable, Kind kind, QObject* parent = nullptr);

    Kind GridKind() const { return FKind; }
    bool Square() const { return FKind == Kind::Coefficients || FKind == Kind::Inverse; }
    // Rows and columns with the headers, as the grid counts them.
    int RowCount() const { return FOrder + 1; }
    int ColCount() const { return FCols + 1; }

    // col 0..25, row 0..25; a data cell beyond the order reads empty.
    QString Cell(int col, int row) const;
    static QString MatrixColumnHeader(int j, int n);

    // Takes the session's order and shows every value anew.
    void Refill();

    QString Wording(TextId id) const { return FSession.Text(id); }
    char DecimalSeparator() const { return FSession.NumberSeparators().Decimal; }
    bool Editable() const { return FEditable != nullptr; }

    // The colours of the marks: a refused text, its background, stale
    // results; a change is signalled for every cell.
    void SetMarkColors(const QColor& refused, const QColor& refusedBack, const QColor& stale);
    // Results shown as stale or fresh; only a change is signalled.
    void SetStale(bool stale);
    bool Stale() const { return FStale; }
    // A data cell showing a typed text that is no number.
    bool Refused(int col, int row) const;
    // Why an input cell's text is refused (EntryFault::None when it is not).
    EntryFault RefusedFault(int col, int row) const;
    // The hint of a data cell; empty for an unmarked one.
    QString Hint(int col, int row) const;
    // How a copy gives the cells to other programs: as shown (decimals in the
    // Fraction form, which a spreadsheet reads as numbers), the values held at
    // full precision, or reduced fractions whatever the form shown.
    enum class CopyForm { Shown, FullPrecision, Fractions };
    // A data cell as it goes to the clipboard in that form (empty for a
    // result not there); a refused text goes as shown, but at full precision
    // the value the element still holds.
    QString CopyText(int col, int row, CopyForm form) const;
    // A data cell's exact value as another window reads it back
    // (ExactValuesMime); nothing for a refused text and for a result without
    // exact results, which only the text can carry.
    std::optional<QString> ExactCopyText(int col, int row) const;
    // The system's coefficients and constants at full precision, and exact.
    TextBlock SystemTexts() const;
    TextBlock SystemExactTexts() const;
    // The editing of the cell the editor leaves is one undo step.
    void EndEditing();
    // A block of texts pasted with its first value at data cell (col, row)
    // of an editable grid, by Session::Paste.
    // exact: the values as ExactCopyText gives them, else texts in the
    // separators in force.
    Session::PasteOutcome Paste(int col, int row, const TextBlock& block, bool exact = false);

    // What an input cell showed and held when an editor arrived on it;
    // GiveBack puts both back, the element exactly.
    struct Arrival {
        QString Shown;
        bool Typed = false;
        std::optional<QString> Refused;
        TypedValue Value;
    };
    Arrival Remember(int col, int row) const;
    void GiveBack(int col, int row, const Arrival& arrival);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static constexpr int Cells = MaxOrder;
    bool Input() const { return FKind == Kind::Coefficients || FKind == Kind::Constants; }
    QString Header(int col, int row) const;
    void WriteColumnHeaders();
    // The session element of a data cell of an input grid.
    int ElementColumn(int col) const;
    QString Cached(int col, int row) const;
    // The session's refused text of an input cell, or null.
    const QString* RefusedText(int col, int row) const;
    QVariant Mark(int col, int row, int role) const;
    // The value a result cell shows; false for one of an unsolved system.
    bool Source(int col, int row, Extended& value) const;
    // The value an input cell holds.
    TypedValue Entry(int col, int row) const;
    // The column a result cell names in the session's results: 0 for the
    // solution, the inverse's own column otherwise.
    int ResultColumn(int col) const;
    // The column a result cell names in the session's exact or general
    // results (Session::ExactResultText).
    int SessionColumn(int col) const;

    const Session& FSession;
    Session* FEditable = nullptr;
    Kind FKind;
    int FOrder;
    int FCols;
    // Display texts by [row - 1][col - 1], each with the value it shows; the
    // flags say which are current and which were typed since the last Refill.
    struct Text {
        QString Shown;
        TypedValue Value;
        bool Current = false;
        bool Typed = false;
    };
    Text& At(int col, int row) const {
        return FTexts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
    }
    // Rows up to the largest order shown so far: a small system touches
    // little memory.
    mutable std::vector<std::array<Text, Cells>> FTexts;
    NumberForm FForm;
    // Entries show as fractions in the Fraction form.
    bool FFractions = false;
    std::array<QString, Cells> FColumnHeaders;
    QColor FRefusedColor;
    QColor FRefusedBack;
    QColor FStaleColor;
    bool FStale = false;
};

} // namespace kovrin
