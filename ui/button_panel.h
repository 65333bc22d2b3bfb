#pragma once
// The button panel at the window's right edge: Solve, the row count and the
// display options (number display, precision, digits, decimal point), each
// control at its place in a panel of fixed width (wider only where a
// language's words need it), the Tab order running from top to bottom.
//
// The panel owns its controls and shows what it is told; it holds no state of
// its own beyond them. Its captions come from Retranslate (the digits caption
// excepted: it follows the display mode, so its owner writes it). Each
// control's accessible name is its caption, for screen readers.

#include "texts/texts.h"

#include <QFrame>

#include <functional>

class QGroupBox;
class QPushButton;

namespace kovrin {

class ClickGroupBox;
class RadioGroup;
class SpinEdit;

class ButtonPanel : public QFrame {
    Q_OBJECT
public:
    // The least width.
    static constexpr int PanelWidth = 110;

    explicit ButtonPanel(QWidget* parent = nullptr);

    QPushButton* Solve() const { return BtnSolve; }
    SpinEdit* RowCount() const { return EditRowCount; }
    RadioGroup* NumDisplay() const { return GrpNumDisplay; }
    ClickGroupBox* PrecisionGroup() const { return GrpPrecision; }
    SpinEdit* Precision() const { return EditPrecision; }
    ClickGroupBox* DigitsGroup() const { return GrpDigits; }
    SpinEdit* Digits() const { return EditDigits; }
    RadioGroup* DecSep() const { return GrpDecSep; }
    // The panel's controls in Tab order.
    QList<QWidget*> TabPath() const;

    void Retranslate(const std::function<QString(TextId)>& text);
    // The digits group's caption, also the digits box's accessible name.
    void SetDigitsCaption(const QString& caption);

private:
    void Arrange();

    QPushButton* BtnSolve = nullptr;
    QGroupBox* GrpRowCount = nullptr;
    SpinEdit* EditRowCount = nullptr;
    RadioGroup* GrpNumDisplay = nullptr;
    ClickGroupBox* GrpPrecision = nullptr;
    SpinEdit* EditPrecision = nullptr;
    ClickGroupBox* GrpDigits = nullptr;
    SpinEdit* EditDigits = nullptr;
    RadioGroup* GrpDecSep = nullptr;
};

} // namespace kovrin
