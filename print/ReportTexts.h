#pragma once

#include "model/Options.h"
#include "model/Text.h"

namespace print {

// The printed report's headings and labels. Their blanks belong to them: the
// labels are followed directly by the total.
struct ReportTexts {
    model::TextView startHeading;
    model::TextView endHeading;
    model::TextView coefficientHeading;
    model::TextView resultHeading;
    model::TextView noteHeading;
    model::TextView resultSubheading; // names the calendar and preferential columns
    model::TextView totalsCaption;
    model::TextView calendarTotalLabel;
    model::TextView preferentialTotalLabel;
    model::TextView intervalHeading;
    model::TextView intervalTotalCaption;
};

inline constexpr ReportTexts russianReportTexts{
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

// The report keeps the Latin i throughout; only "днів" has the Cyrillic
// \u0456, and "складає" ends in the Cyrillic \u0454. The interval heading is
// the Russian word.
inline constexpr ReportTexts ukrainianReportTexts{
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

constexpr const ReportTexts& reportTexts(model::UiLanguage language) {
    return language == model::UiLanguage::Ukrainian ? ukrainianReportTexts : russianReportTexts;
}

} // namespace print
