#pragma once
// The one function the printing module exports, shared by the module and the
// program that loads it (ui/printing/print_module.h). Both are built together,
// by the same compiler, so C++ types may cross.
//
// Contract: shows Qt's print dialog, named name, modal over parent; when the
// user accepts it, calls print with the printer chosen and returns true;
// returns false when the dialog is cancelled. What print throws passes
// through to the caller.

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

namespace kovrin {

using PrintEntry = bool (*)(QWidget* parent, const QString& name,
                            const std::function<void(QPagedPaintDevice&)>& print);

inline constexpr const char* PrintEntryName = "kovrin_print_with_dialog";

} // namespace kovrin
