#pragma once
// The two ways the program reports to the user, both modal over parent:
// ShowMessage is the plain box (the application title, an OK button);
// Guarded runs a command and turns any std::exception escaping it into the
// report of an error that ended it (error icon, the application title, the
// caller's texts in the language in force, the reason under them), so the
// program goes on.

#include <QString>

#include <exception>
#include <new>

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
// What Guarded tells: Failed, then as the reason OutOfMemory or, for an
// error the program did not foresee, the error's own words.
struct FailureTexts {
    QString Title;
    QString Failed;
    QString OutOfMemory;
};

template <class Body> void Guarded(QWidget* parent, const FailureTexts& texts, Body&& body) {
    try {
        body();
    } catch (const std::bad_alloc&) {
        ShowError(parent, texts.Title, texts.Failed, texts.OutOfMemory);
    } catch (const std::exception& error) {
        ShowError(parent, texts.Title, texts.Failed, QString::fromStdString(error.what()));
    }
}

} // namespace kovrin
