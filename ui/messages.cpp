#include "ui/messages.h"

#include <QMessageBox>

namespace kovrin {

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void ShowMessage(QWidget* parent, const QString& title, const QString& text) {
    ShowBox(parent, QMessageBox::NoIcon, title, text);
}

void ShowException(QWidget* parent, const QString& title, const std::exception& error) {
    QString text = QString::fromStdString(error.what());
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    ShowBox(parent, QMessageBox::Critical, title, text);
}

} // namespace kovrin
