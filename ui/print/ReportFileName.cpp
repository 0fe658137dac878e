#include "ReportFileName.h"

#include "ui/language/LanguageText.h"
#include "ui/language/WindowTexts.h"

#include <string_view>

namespace ui {

namespace {

constexpr std::size_t longestName = 100; // characters before ".pdf"

bool fitsAFileName(char32_t c) {
    // The forbidden characters are all ASCII; a wider character never is one.
    return c >= 0x20 && c != 0x7f &&
           std::u32string_view(U"\\/:*?\"<>|").find(c) == std::u32string_view::npos;
}

} // namespace

QString reportFileName(const model::Text& employeeName, model::UiLanguage language) {
    std::u32string kept = QString::fromStdU16String(employeeName).toStdU32String();
    for (char32_t& c : kept)
        if (!fitsAFileName(c))
            c = U' ';
    QString name = QString::fromStdU32String(kept).simplified();
    // Leading dots would hide the file, trailing ones run into the extension.
    while (name.startsWith(u'.') || name.startsWith(u' '))
        name.remove(0, 1);
    if (const std::u32string whole = name.toStdU32String(); whole.size() > longestName)
        name = QString::fromStdU32String(whole.substr(0, longestName));
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty())
        return languageText(language, &WindowTexts::reportFileName);
    return name + QStringLiteral(".pdf");
}

} // namespace ui
