#pragma once
// The two ways the program reports to the user, both modal over parent:
// ShowMessage is the plain box (the application title, an OK button);
// ShowException is the report of an error that ended a command: error icon,
// the application title, the error's text with a full stop. Guarded runs a
// command and turns any std::exception escaping it into that report, so the
// program goes on.

#include <QString>

#include <exception>

class QMessageBox;
class QWidget;

namespace kovrin {

void ShowMessage(QWidget* parent, const QString& title, const QString& text);
// The same with a second part under the text (the box's informative text).
void ShowMessage(QWidget* parent, const QString& title, const QString& text, const QString& details);
// The report of an error that ended a command, with a second part: the text
// gets its full stop as in ShowException.
void ShowError(QWidget* parent, const QString& title, const QString& text, const QString& details);

// Runs a message box modally; it is made wide enough to show its whole
// caption, and the keyboard focus goes back where it was when it closes.
int ExecMessageBox(QMessageBox& box);

// The question before unsaved work would be lost. The texts come in the
// user's language; closing the box or Escape answers Cancel.
enum class WorkAnswer { Save, Discard, Cancel };
struct WorkQuestion {
    QString Title;
    QString Text;
    QString Save;
    QString Discard;
    QString Cancel;
};
WorkAnswer AskAboutWork(QWidget* parent, const WorkQuestion& question);
void ShowException(QWidget* parent, const QString& title, const std::exception& error);

template <class Body> void Guarded(QWidget* parent, const QString& title, Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ShowException(parent, title, error);
    }
}

} // namespace kovrin
