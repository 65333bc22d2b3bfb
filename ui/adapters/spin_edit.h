#pragma once
// A spin box that behaves as the program's number boxes must (hand-made:
// QSpinBox neither keeps a typed value beyond its range nor takes the
// decimal separator):
// - its value is the whole number in its text, or the minimum when the text
//   is not one;
// - while it has the focus a typed value is taken unchanged, also outside the
//   range; it is brought into the range when the focus leaves, and values set
//   by SetValue or by the arrows are always brought into the range;
// - Changed is emitted on every change of its text, by the user or the program;
// - it steps by one on the arrows and the up and down keys only: neither the
//   page keys nor the mouse wheel change it;
// - of the printable keys it takes only digits, "+", "-" and the decimal
//   separator (SetDecimalSeparator, "." at first), and it refuses Enter;
//   refused keys beep;
// - the undo and redo keys (undo_keys.h) go to the window's commands, not to
//   the box's own undo of its text.

#include <QAbstractSpinBox>

namespace kovrin {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    SpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

    int MinValue() const { return FMinValue; }
    int MaxValue() const { return FMaxValue; }
    void SetRange(int minValue, int maxValue);

    int Value() const;
    void SetValue(int value);

    void SetDecimalSeparator(char separator) { FDecimalSeparator = separator; }

    QString Text() const;
    void SetText(const QString& text);

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

signals:
    void Changed();

protected:
    StepEnabled stepEnabled() const override;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int Clamped(int value) const;
    bool WholeNumber(int& value) const;

    int FMinValue;
    int FMaxValue;
    char FDecimalSeparator = '.';
};

} // namespace kovrin
