#pragma once
// The data area: the coefficient and constants grids above, the inverse and
// solution grids below, each in its captioned group, with the splitters the
// user drags between them; and the layout limits and cell sizing of the four
// grids.
//
// The input panel has a fixed height (the one the settings file keeps as
// InpHeight) and the constants and solution groups one common fixed width;
// the other two groups take the rest. LimitPanels keeps the input panel
// between 144 pixels and the data area's height less the splitter and 144,
// and the constants group between 120 and the input panel's width less the
// splitter and 144; where the bounds cross, the upper one wins. Dragging a
// vertical splitter gives both right-hand groups the new width.
//
// The fixed sizes are the ones last set (the widgets' minimum sizes); the
// layout applies them at its next pass. Once KeepShares has been called, the
// input panel and the right-hand groups keep their share of the room when
// the data area changes size (a maximised window restored, for one), as a
// splitter keeps its panes' proportions; a drag or a widening for wide
// results sets the shares anew. The right-hand groups never shrink below
// the width their columns last asked for, and the limits above still hold.

#include <QFrame>
#include <QString>

#include <array>

class QColor;
class QFont;
class QGroupBox;

namespace kovrin {

class PaneSplitter;
class Session;
class StringGrid;
class TextWidths;

class DataPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int VectorWidth0 = 160;

    // The grids show and edit the session's system; the session outlives the panel.
    explicit DataPanel(Session& session, QWidget* parent = nullptr);

    StringGrid* InpMatrix() const { return GridInpMatrix; }
    StringGrid* InpVector() const { return GridInpVector; }
    StringGrid* Inverse() const { return GridInverse; }
    StringGrid* Solution() const { return GridSolution; }
    // The four grids: coefficients, constants, inverse, solution.
    std::array<StringGrid*, 4> Grids() const;

    // The input panel's height as last set, and setting it (not bounded here).
    int InputHeight() const;
    void SetInputHeight(int height);

    // The group captions: coefficients, constants, inverse matrix, solution;
    // each also its grid's accessible name and its cell editor's.
    void SetCaptions(const QString& matrix, const QString& vector, const QString& inverse,
                     const QString& solution);
    void SetGridFont(const QFont& font, const QColor& color);
    // Every grid shows its model's values anew.
    void Refill();

    void LimitPanels();
    // Takes the present sizes as the shares to keep from now on.
    void KeepShares();
    // Fits the columns and rows of the grids for order n to their texts, as
    // wide as the widest text plus 10 (at least 20), rows as high as the text
    // plus 4 (at least 19), columns shared between the grid above and the one
    // below; the right-hand groups widen to show their columns whole.
    void FitGrids(int n, const TextWidths& widths);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void WidenVectorPanes(int columns);
    int InputRoom() const;
    int RowRoom() const;

    // The input panel's height and the right-hand groups' width as parts of
    // their rooms; below 0 until KeepShares.
    double FInputShare = -1;
    double FVectorShare = -1;
    // The width the right-hand groups' columns last asked for.
    int FVectorNeeded = 0;

    QFrame* PnlInput = nullptr;
    QGroupBox* GrpInpMatrix = nullptr;
    StringGrid* GridInpMatrix = nullptr;
    PaneSplitter* InpSplitter = nullptr;
    QGroupBox* GrpInpVector = nullptr;
    StringGrid* GridInpVector = nullptr;
    PaneSplitter* HSplitter = nullptr;
    QFrame* PnlResult = nullptr;
    QGroupBox* GrpInverse = nullptr;
    StringGrid* GridInverse = nullptr;
    PaneSplitter* OutSplitter = nullptr;
    QGroupBox* GrpSolution = nullptr;
    StringGrid* GridSolution = nullptr;
};

} // namespace kovrin
