// The printing module: the only code that links Qt Print Support, so that
// the program loads that library (and the dialog's) at the first print
// rather than at every start. See print_entry.h for the contract.

#include "ui/printing/print_entry.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include <type_traits>

extern "C" Q_DECL_EXPORT bool kovrin_print_with_dialog(QWidget* parent, const QString& name,
                                                       const std::function<void(QPagedPaintDevice&)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(name);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    print(printer);
    return true;
}

// The program and the module must agree on the entry's type.
static_assert(std::is_same_v<decltype(&kovrin_print_with_dialog), kovrin::PrintEntry>);
