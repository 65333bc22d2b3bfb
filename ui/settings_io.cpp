#include "ui/settings_io.h"

#include "ui/kovrin1.h"

namespace kovrin {

void LoadSettings(TMainWindow&) {}

bool SaveSettings(TMainWindow&) {
    return true;
}

} // namespace kovrin
