/*
 * Installs Qt's qtbase translation for the system locale; when none loads, Qt's built-in texts
 * remain.
 */
#include "StartUp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void installSystemTranslations(QApplication& app) {
    // The application owns the translator, because installTranslator does not take it over and it
    // must outlive this function.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

} // namespace ui
