/*
 * Finds the print module on disk, resolves its one entry and keeps the pointer, so later prints go
 * straight to the call. Print turns to Load only while the pointer is null; when Load leaves it
 * null, the reason it returns goes into the Unavailable result.
 */
#include "ui/printing/print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <utility>

namespace kovrin {

PrintModule::PrintModule(QStringList candidates) : FCandidates(std::move(candidates)) {}

QStringList PrintModule::DefaultCandidates() {
    QStringList candidates{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KOVRIN_PRINT_MODULE_BESIDE))};
#ifdef KOVRIN_PRINT_MODULE_BUILT
    candidates << QStringLiteral(KOVRIN_PRINT_MODULE_BUILT);
#endif
    return candidates;
}

QString PrintModule::Load() {
    QString reason;
    for (const QString& candidate : std::as_const(FCandidates)) {
        // The library stays loaded when this QLibrary goes out of scope, since only unload()
        // releases it; FEntry relies on that.
        QLibrary module(QFileInfo(candidate).absoluteFilePath());
        if (!module.load()) {
            // A module that is there but will not load says more than one
            // that is missing somewhere else.
            if (reason.isEmpty() || QFileInfo::exists(candidate)) {
                reason = module.errorString();
            }
            continue;
        }
        FEntry = reinterpret_cast<PrintEntry>(module.resolve(PrintEntryName));
        if (FEntry) {
            return {};
        }
        // Loaded but without the entry: this reason replaces an earlier one, and the next
        // candidate is still tried.
        reason = module.errorString();
    }
    return reason;
}

PrintOutcome PrintModule::Print(QWidget* parent, const QString& dialogName,
                                const std::function<void(QPagedPaintDevice&)>& print) {
    if (!FEntry) {
        QString reason = Load();
        if (!FEntry) {
            return {PrintOutcome::Kind::Unavailable, std::move(reason)};
        }
    }
    return {FEntry(parent, dialogName, print) ? PrintOutcome::Kind::Printed : PrintOutcome::Kind::Cancelled,
            {}};
}

} // namespace kovrin
