#include "ReportTexts.h"

namespace print {

namespace {

constexpr ReportTexts russianTexts{
    .startHeading = u"Начало периода",
    .endHeading = u"Конец периода",
    .coefficientHeading = u"Коэфф.",
    .resultHeading = u"Итог (лет, месяцев, дней)",
    .noteHeading = u"Примечание:",
    .resultSubheading = u"Календарная     Льготная",
    .totalsCaption = u"Итого выслуга лет",
    .calendarTotalLabel = u"Календарная -   ",
    .preferentialTotalLabel = u"Льготная        -   ",
    .intervalHeading = u"Интервал",
    .intervalTotalCaption = u"Итого выслуга",
};

// The Ukrainian texts keep the Latin i (written \u0069 to make it visible);
// only "днів" has the Cyrillic \u0456, and "складає" ends in the Cyrillic \u0454.
// The interval heading is the Russian word in both languages.
constexpr ReportTexts ukrainianTexts{
    .startHeading = u"Початок пер\u0069оду",
    .endHeading = u"К\u0069нець пер\u0069оду",
    .coefficientHeading = u"Коеф\u0069ц.",
    .resultHeading = u"Всього (рок\u0069в, м\u0069сяц\u0069в, дн\u0456в)",
    .noteHeading = u"Прим\u0069тка:",
    .resultSubheading = u"Календарна      П\u0069льгова",
    .totalsCaption = u"Вислуга рок\u0069в склада\u0454",
    .calendarTotalLabel = u"Календарна -   ",
    .preferentialTotalLabel = u"П\u0069льгова        -   ",
    .intervalHeading = u"Интервал",
    .intervalTotalCaption = u"Вислуга рок\u0069в склада\u0454",
};

} // namespace

const ReportTexts& reportTexts(model::UiLanguage language) {
    return language == model::UiLanguage::Ukrainian ? ukrainianTexts : russianTexts;
}

} // namespace print
