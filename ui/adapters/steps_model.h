#pragma once
// The steps of an elimination as one long table for a QTableView, built on
// demand: nothing is formatted before the view asks for a visible cell.
//
// Column 0 names the line: an operation ("R2 ← R2 − 4 R1"), "Start", or the
// row name of a matrix row; columns 1.. are the matrix [A | b] or, with the
// identity shown, [A | b | I]. Each block (core/step_texts.h StepBlocks)
// takes its operation lines, then N matrix rows, then one empty line; the
// text of a run that ended without a solution is the last line. A row is
// found from its number by a binary search over the blocks' first lines.
// BackgroundRole marks the rows a block's operations changed and the pivot,
// in colours made for the view's palette (SetPalette), and ForegroundRole
// gives those cells a text colour that reads on them; ToolTipRole gives a
// cell's full text. Without steps the table is empty.

#include "core/step_texts.h"
#include "texts/texts.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPalette>
#include <QString>

#include <memory>
#include <vector>

namespace kovrin {

class StepsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StepsModel(QObject* parent = nullptr);

    // Shows steps (null: none) in the view and language given.
    void Show(std::shared_ptr<const StepTexts> steps, bool compact, bool identity, Language language);
    const StepTexts* Steps() const { return FSteps.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The first table row of the block showing the last step.
    int LastBlockRow() const;
    // The label column's text of operation step (1..StepCount), for sizing
    // that column.
    QString OperationLabel(int step) const;

    // The marks follow the palette's base: the light tints on a light one,
    // dark ones on a dark one; a change is signalled for every cell.
    void SetPalette(const QPalette& palette);
    QColor ChangedColor() const { return FChanged.Back; }
    QColor PivotColor() const { return FPivot.Back; }

private:
    struct Mark {
        QColor Back;
        QColor Text;
    };
    struct Line {
        int Block = 0;
        int Offset = 0; // within the block: operations first, then matrix rows
    };
    // The mark of a cell of a line: changed, pivot or none (null).
    const Mark* MarkAt(const Line& line, int matrixRow, int column) const;
    Line LineAt(int row) const;
    QString Label(const Line& line) const;
    int OperationCount(int block) const;

    std::shared_ptr<const StepTexts> FSteps;
    std::vector<StepBlock> FBlocks;
    std::vector<int> FFirstRows; // the table row each block starts at
    int FRows = 0;
    int FColumns = 0;
    Language FLanguage = Language::English;
    QString FEnding;
    Mark FChanged;
    Mark FPivot;
};

} // namespace kovrin
