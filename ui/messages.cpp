#include "ui/messages.h"

#include "ui/focus_return.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace kovrin {

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
             const QString& details = {}) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setInformativeText(details);
    ExecMessageBox(box);
}

QString WithFullStop(QString text) {
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    return text;
}

// A message box sizes itself to its text alone; a window manager then cuts
// a longer caption short. The caption's width in a bold face (title bars
// mostly use one), with room for the icon and the buttons a title bar
// carries, becomes the box's least width through a spacer in its layout,
// which the box's own sizing honours.
void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) {
        return;
    }
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics caption(bold);
    const int titleBarButtons = 8 * (caption.height() + 6);
    const int width = caption.horizontalAdvance(box.windowTitle()) * 11 / 10 + titleBarButtons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void ShowMessage(QWidget* parent, const QString& title, const QString& text) {
    ShowBox(parent, QMessageBox::NoIcon, title, text);
}

void ShowMessage(QWidget* parent, const QString& title, const QString& text, const QString& details) {
    ShowBox(parent, QMessageBox::NoIcon, title, text, details);
}

void ShowError(QWidget* parent, const QString& title, const QString& text, const QString& details) {
    ShowBox(parent, QMessageBox::Critical, title, WithFullStop(text), details);
}

int ExecMessageBox(QMessageBox& box) {
    FitCaption(box);
    const FocusReturn focus;
    return box.exec();
}

WorkAnswer AskAboutWork(QWidget* parent, const WorkQuestion& question) {
    QMessageBox box(QMessageBox::Warning, question.Title, question.Text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(question.Save);
    box.button(QMessageBox::Discard)->setText(question.Discard);
    box.button(QMessageBox::Cancel)->setText(question.Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (ExecMessageBox(box)) {
    case QMessageBox::Save:
        return WorkAnswer::Save;
    case QMessageBox::Discard:
        return WorkAnswer::Discard;
    default:
        return WorkAnswer::Cancel;
    }
}

} // namespace kovrin
