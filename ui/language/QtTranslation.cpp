#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <optional>

namespace ui {

namespace {

struct QtLanguage {
    const char* fileName;
    QLocale locale;
};

QtLanguage qtLanguage(model::UiLanguage language) {
    if (language == model::UiLanguage::Ukrainian)
        return {"qtbase_uk", QLocale(QLocale::Ukrainian, QLocale::Ukraine)};
    return {"qtbase_ru", QLocale(QLocale::Russian, QLocale::Russia)};
}

// Each language's translation is loaded once and kept; a switch only swaps
// which one is installed. Owned by the application object.
std::array<QTranslator*, 2> loaded{};
std::optional<model::UiLanguage> inForce;

QTranslator* translatorFor(model::UiLanguage language) {
    QTranslator*& translator = loaded[static_cast<std::size_t>(language)];
    if (!translator) {
        translator = new QTranslator(QCoreApplication::instance());
        // Without the file Qt's texts stay English; nothing else depends on it.
        (void)translator->load(QString::fromLatin1(qtLanguage(language).fileName),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return translator;
}

} // namespace

void useQtTranslation(model::UiLanguage language) {
    if (inForce == language)
        return;
    if (inForce)
        QCoreApplication::removeTranslator(translatorFor(*inForce));
    QTranslator* translator = translatorFor(language);
    if (!translator->isEmpty())
        QCoreApplication::installTranslator(translator);
    QLocale::setDefault(qtLanguage(language).locale);
    inForce = language;
}

} // namespace ui
