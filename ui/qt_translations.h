#pragma once
// Qt's own texts (the standard dialogs' labels and buttons) in the user's
// language: Follow installs Qt's translation of the language into the
// application, or none for English, Qt's own language. Qt then retranslates
// its open dialogs at once. A missing translation file leaves Qt's English
// texts; nothing throws. The translation goes with this object.

#include "texts/texts.h"

#include <QTranslator>

#include <memory>

namespace kovrin {

class QtTranslations {
public:
    void Follow(Language language);
    // Whether a translation is installed now.
    bool Installed() const { return FTranslator != nullptr; }

private:
    std::unique_ptr<QTranslator> FTranslator;
    Language FLanguage = Language::English;
};

} // namespace kovrin
