// The file commands of the main window. New is complete; Open, Save, Save As
// and SaveData are filled in with the data file.

#include "ui/kovrin1.h"

#include "core/elimination.h"
#include "ui/kovrin0.h"

namespace kovrin {

void TMainWindow::MnuFileNewClick() {
    Guarded([this] {
        ClearSystem();
        FFileName.clear();
        Eliminate(FState);
        UpdateControls();
        RefreshView();
    });
}

void TMainWindow::MnuFileOpenClick() {}

void TMainWindow::MnuFileSaveClick() {}

void TMainWindow::MnuFileSaveAsClick() {}

void TMainWindow::SaveData() {}

} // namespace kovrin
