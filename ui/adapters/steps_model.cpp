/*
 * Turns a run's steps into table rows and columns by arithmetic alone. Show lays out the blocks
 * once, recording where each starts and how many rows there are; data then finds a row's block and
 * its offset there, and from these decides between operation line, matrix row and empty line.
 * Colours come from MarkAt, which uses the same offsets. The ending text, if there is one, sits in
 * a row after the blocks and belongs to none of them.
 */
#include "ui/adapters/steps_model.h"

#include "session/step_documents.h"
#include "ui/adapters/readable_colors.h"

#include <QFont>

#include <algorithm>

namespace kovrin {

namespace {

// The marks on a light palette: the changed rows cream, the pivot amber.
const QColor ChangedTint(255, 243, 196);
const QColor PivotTint(255, 210, 127);

// The plain notation with a left arrow, a two-way arrow and a true minus sign, each with its
// spaces.
Notation ScreenNotation() {
    Notation notation = PlainNotation();
    notation.Becomes = " \u2190 ";
    notation.Exchange = " \u2194 ";
    notation.Minus = " \u2212 ";
    return notation;
}

} // namespace

StepsModel::StepsModel(QObject* parent) : QAbstractTableModel(parent) {
    // Gives the marks colours from the start, before a view hands over its own palette.
    SetPalette(QPalette());
}

void StepsModel::SetPalette(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const Mark changed{TintOn(ChangedTint, base), ReadableOn(text, TintOn(ChangedTint, base))};
    const Mark pivot{TintOn(PivotTint, base), ReadableOn(text, TintOn(PivotTint, base))};
    if (changed.Back == FChanged.Back && changed.Text == FChanged.Text && pivot.Back == FPivot.Back &&
        pivot.Text == FPivot.Text) {
        return;
    }
    FChanged = changed;
    FPivot = pivot;
    // An empty table has no corner cells to name in the signal.
    if (FRows > 0 && FColumns > 0) {
        emit dataChanged(index(0, 0), index(FRows - 1, FColumns - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
    }
}

void StepsModel::Show(std::shared_ptr<const StepTexts> steps, bool compact, bool identity,
                      Language language) {
    // Rows, columns and blocks change together between begin and end of the reset, so no view
    // reads a half-built layout.
    beginResetModel();
    FSteps = std::move(steps);
    FLanguage = language;
    FBlocks.clear();
    FFirstRows.clear();
    FRows = 0;
    FColumns = 0;
    FEnding.clear();
    if (FSteps) {
        FBlocks = StepBlocks(*FSteps, compact);
        for (int b = 0; b < static_cast<int>(FBlocks.size()); ++b) {
            // Recorded before the block's rows are added, so the first entry is 0 and the list
            // ascends, as the search in LineAt needs. For order 3, a start block takes 1 + 3 + 1 =
            // 5 rows and a block of two operations 6: they start at 0 and 5, and FRows becomes 11.
            FFirstRows.push_back(FRows);
            FRows += OperationCount(b) + FSteps->Order() + 1;
        }
        FEnding = QString::fromStdString(StepsEnding(*FSteps, language));
        FRows += FEnding.isEmpty() ? 0 : 1;
        // For order 3 without the identity: the label, x1 to x3 and b make 5 columns.
        FColumns = 1 + (identity ? FSteps->Width() : FSteps->Order() + 1);
    }
    endResetModel();
}

// Steps 4 to 6 give 3. The start block has LastStep below FirstStep and still counts 1, for its
// own line.
int StepsModel::OperationCount(int block) const {
    const StepBlock& b = FBlocks[static_cast<size_t>(block)];
    return std::max(1, b.LastStep - b.FirstStep + 1); // the start has its own line
}

int StepsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRows;
}

int StepsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FColumns;
}

// Takes the last block starting at or before the row. With starts {0, 5}, row 7 gives block 1,
// offset 2, and row 5 gives block 1, offset 0. There must be a block, and the ending row must be
// ruled out by the caller, or it would count as part of the last block.
StepsModel::Line StepsModel::LineAt(int row) const {
    const auto after = std::upper_bound(FFirstRows.begin(), FFirstRows.end(), row);
    const int block = static_cast<int>(after - FFirstRows.begin()) - 1;
    return {block, row - FFirstRows[static_cast<size_t>(block)]};
}

int StepsModel::LastBlockRow() const {
    return FFirstRows.empty() ? 0 : FFirstRows.back();
}

// In a block of 2 operations and order 3, offsets 0 and 1 are operations, 2 to 4 are "R1" to "R3",
// and 5 is the empty line.
QString StepsModel::Label(const Line& line) const {
    const StepBlock& block = FBlocks[static_cast<size_t>(line.Block)];
    const int operations = OperationCount(line.Block);
    if (line.Offset >= operations) {
        const int row = line.Offset - operations + 1;
        return row <= FSteps->Order() ? QStringLiteral("R%1").arg(row) : QString();
    }
    if (block.LastStep < block.FirstStep) {
        return QString::fromUtf8(Msg(FLanguage, TextId::StepsStart).data(),
                                 static_cast<qsizetype>(Msg(FLanguage, TextId::StepsStart).size()));
    }
    return QString::fromStdString(
        OperationNotation(FSteps->Operation(block.FirstStep + line.Offset), ScreenNotation()));
}

// Needs steps to be shown: FSteps is used without a check. It formats as Label does, so a width
// measured from it fits the column's text.
QString StepsModel::OperationLabel(int step) const {
    return QString::fromStdString(OperationNotation(FSteps->Operation(step), ScreenNotation()));
}

QVariant StepsModel::data(const QModelIndex& index, int role) const {
    if (!FSteps || !index.isValid()) {
        return {};
    }
    // Checked before LineAt, which knows nothing of the ending row.
    if (!FEnding.isEmpty() && index.row() == FRows - 1) {
        return role == Qt::DisplayRole && index.column() == 0 ? QVariant(FEnding) : QVariant();
    }
    const Line line = LineAt(index.row());
    const StepBlock& block = FBlocks[static_cast<size_t>(line.Block)];
    // Below 1 on operation lines and Order() + 1 on the empty line; with 2 operations, offset 2 is
    // matrix row 1.
    const int matrixRow = line.Offset - OperationCount(line.Block) + 1;
    const bool inMatrix = matrixRow >= 1 && matrixRow <= FSteps->Order();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (index.column() == 0) {
            return role == Qt::DisplayRole ? QVariant(Label(line)) : QVariant();
        }
        return inMatrix ? QVariant(QString::fromStdString(
                              FSteps->Cell(block.MatrixStep, matrixRow, index.column())))
                        : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (index.column() == 0 && !inMatrix) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
        if (const Mark* mark = MarkAt(line, matrixRow, index.column())) {
            return role == Qt::BackgroundRole ? mark->Back : mark->Text;
        }
        return {};
    default:
        return {};
    }
}

// The pivot is tested first, so it keeps its own mark in a row that was also changed. It lies on
// the diagonal, where row and column both equal the pivot column of the block's first step. A swap
// of rows 1 and 3 marks both rows; other operations mark just their Row.
const StepsModel::Mark* StepsModel::MarkAt(const Line& line, int matrixRow, int column) const {
    const StepBlock& block = FBlocks[static_cast<size_t>(line.Block)];
    const bool inMatrix = matrixRow >= 1 && matrixRow <= FSteps->Order();
    if (!inMatrix || block.LastStep < block.FirstStep || column == 0) {
        return nullptr;
    }
    const int pivot = FSteps->PivotColumn(block.FirstStep);
    if (matrixRow == pivot && column == pivot) {
        return &FPivot;
    }
    for (int s = block.FirstStep; s <= block.LastStep; ++s) {
        const OperationShape op = FSteps->Shape(s);
        if (op.Row == matrixRow || (op.Kind == OperationKind::Swap && op.Other == matrixRow)) {
            return &FChanged;
        }
    }
    return nullptr;
}

// For order 3, sections 1 to 3 are "x1" to "x3", 4 is "b", and 5 onwards are "I1", "I2" and so on.
QVariant StepsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !FSteps || section == 0) {
        return {};
    }
    const int n = FSteps->Order();
    if (section <= n) {
        return QStringLiteral("x%1").arg(section);
    }
    return section == n + 1 ? QStringLiteral("b") : QStringLiteral("I%1").arg(section - n - 1);
}

} // namespace kovrin
