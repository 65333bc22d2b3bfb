#pragma once
// Printing through Qt Print Support, loaded at the first print: the library
// costs every start time and memory that few sessions ever use, so only the
// module ui/printing/print_dialog_module.cpp links it.
//
// Contract:
// - Print shows Qt's print dialog over parent and, when the user accepts
//   it, calls print with the printer chosen. The result says whether it
//   printed, was cancelled, or could not load the module (with the reason
//   the loader gave, naming the file). It throws nothing of its own; what
//   print throws passes through.
// - The module is looked for in the candidates, first found first; a failed
//   load is tried again at the next Print. Once loaded it stays loaded.
// - The default candidates are the module beside the program as installed
//   (../lib/kovrin/modules from the program's folder, also where the build
//   puts it; not lib/kovrin itself, which packaging tools take for a folder
//   of shared libraries and give ldconfig calls)
//   and, in a build with tests, the module as built, for the test programs.

#include "ui/printing/print_entry.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace kovrin {

struct PrintOutcome {
    enum class Kind { Printed, Cancelled, Unavailable };
    Kind Result = Kind::Cancelled;
    // Why the module could not be loaded, for Unavailable.
    QString Reason;
};

class PrintModule {
public:
    explicit PrintModule(QStringList candidates = DefaultCandidates());

    PrintOutcome Print(QWidget* parent, const QString& dialogName,
                       const std::function<void(QPagedPaintDevice&)>& print);

    static QStringList DefaultCandidates();

private:
    // The entry, or the reason none was found.
    QString Load();

    QStringList FCandidates;
    PrintEntry FEntry = nullptr;
};

} // namespace kovrin
