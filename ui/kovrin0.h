#pragma once
// The common unit: the globals both windows share and the two ways the program
// reports to the user.
//
// ShowMessage is the plain box (application title, OK button). ShowException is
// the standard report of an error that ended a handler: error icon, application
// title, the error's text with a full stop. Guarded runs a handler body and turns
// any std::exception that escapes it into that report, so the program goes on.

#include <QString>

#include <exception>
#include <string>

namespace kovrin {

class TMainWindow;
class TAboutBox;

extern bool MainShown;
extern QString IniFileName;
extern QString ApplicationTitle;
extern char DecimalSeparator;
extern char ThousandSeparator;
extern TMainWindow* MainWindow;
extern TAboutBox* AboutBox;

// Takes the first character of the regional decimal symbol and digit-grouping
// symbol, "." and "," where the region has none.
void ReadRegionalSeparators();

void ShowMessage(const std::string& text);
void ShowException(const std::exception& error);

template <class Body> void Guarded(Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

} // namespace kovrin
