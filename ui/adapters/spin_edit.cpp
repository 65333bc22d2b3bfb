#include "ui/adapters/spin_edit.h"

#include "ui/adapters/undo_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

namespace kovrin {

SpinEdit::SpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QAbstractSpinBox(parent), FMinValue(minValue), FMaxValue(maxValue) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QString::number(Clamped(value)));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Changed);
}

void SpinEdit::SetRange(int minValue, int maxValue) {
    FMinValue = minValue;
    FMaxValue = maxValue;
}

bool SpinEdit::WholeNumber(int& value) const {
    bool ok = false;
    value = Text().toInt(&ok);
    return ok;
}

int SpinEdit::Value() const {
    int value = 0;
    return WholeNumber(value) ? value : FMinValue;
}

void SpinEdit::SetValue(int value) {
    SetText(QString::number(Clamped(value)));
}

QString SpinEdit::Text() const {
    return lineEdit()->text();
}

void SpinEdit::SetText(const QString& text) {
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
    }
}

int SpinEdit::Clamped(int value) const {
    return std::clamp(value, FMinValue, std::max(FMinValue, FMaxValue));
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    const QChar decimal = QLatin1Char(FDecimalSeparator);
    const bool allowed = std::all_of(input.cbegin(), input.cend(), [decimal](QChar c) {
        return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == decimal;
    });
    if (!allowed) {
        QApplication::beep();
        return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

void SpinEdit::stepBy(int steps) {
    SetValue(Value() + steps);
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    // An arrow is live whenever its step would change the text: also beyond
    // the range or on a text that is no number, where the step brings the
    // value back into the range.
    StepEnabled result = StepNone;
    if (QString::number(Clamped(Value() + 1)) != Text()) {
        result |= StepUpEnabled;
    }
    if (QString::number(Clamped(Value() - 1)) != Text()) {
        result |= StepDownEnabled;
    }
    return result;
}

bool SpinEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && UndoKey(*static_cast<QKeyEvent*>(event))) {
        // Left unaccepted: a change of N is one of the document's steps, and
        // the box's own undo would only make it a new one.
        return true;
    }
    return QAbstractSpinBox::event(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    int value = 0;
    if (WholeNumber(value)) {
        SetValue(value);
    }
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QApplication::beep();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    // A turn of the wheel over the button panel must not change the order of
    // the system and so drop the results.
    event->ignore();
}

} // namespace kovrin
