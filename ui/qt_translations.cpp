/*
 * Holds at most one translator and swaps it when the language changes.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kovrin {

void QtTranslations::Follow(Language language) {
    // Dutch without a translator gets past this test, so a failed load is tried again at the next
    // call.
    if (language == FLanguage && (FTranslator || language == Language::English))
        return;
    FLanguage = language;
    FTranslator.reset();
    if (language != Language::Dutch)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get())) {
        FTranslator = std::move(translator);
    }
}

} // namespace kovrin
