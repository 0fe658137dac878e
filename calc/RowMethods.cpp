/*
 * Works out how long a period lasts, multiplied by a coefficient, in years, months and days.
 * methodFor picks one of three methods from the coefficient, and preferentialLength runs it. The
 * integer and tenths methods subtract the dates field by field, borrow, multiply each field and
 * carry upwards; the day-count method turns the whole period into days first. calendarLength is
 * the integer method with a coefficient of 1, so a row with that coefficient gets equal calendar
 * and preferential lengths.
 */
#include "RowMethods.h"

#include "CarryOver.h"

namespace calc {

using model::floorOf;
using model::isWhole;
using model::Number;
using model::YmdDuration;

namespace {

// The first decimal digit of v - floor(v).
Number tenthsOf(const Number& v) {
    // Taking the floor first keeps the fraction at zero or above: 2.75 gives 7, and -0.3 also
    // gives 7, since its floor is -1.
    return floorOf((v - floorOf(v)) * 10);
}

// The day borrow is recorded, not yet taken from the months; borrowMonths does that.
struct Differences {
    Number days;
    Number months;
    Number years;
    int dayBorrow = 0;
};

// Day difference with its single borrow and the dismissal day; month and year
// differences before any borrow.
Differences differences(const model::DateFields& s, const model::DateFields& e, bool dayout) {
    // From 20.01 to 10.03 of one year the days are -10, which become 20 with a borrow of 1, and
    // the months stay 2 until borrowMonths makes them 1.
    Differences d{e.day - s.day, e.month - s.month, e.year - s.year};
    if (d.days < 0) {
        d.days += model::daysPerMonth;
        d.dayBorrow = 1;
    }
    if (dayout)
        d.days += 1;
    return d;
}

// months - dayBorrow, with its single borrow from the years.
int borrowMonths(Number& months, int dayBorrow) {
    // One borrow is enough for real months: from December to January with a day borrow, -11
    // becomes -12 and then 0.
    months -= dayBorrow;
    if (months < 0) {
        months += model::monthsPerYear;
        return 1;
    }
    return 0;
}

// With k = 2 and differences of 1 year 7 months 20 days: 40 days leave 10 and carry 1, 15 months
// leave 3 and carry 1, giving 3 years 3 months 10 days. The borrow has to come before the
// multiplication, as it is one unscaled month or year.
YmdDuration integerMethod(const Number& k, Differences d) {
    Number days = k * d.days;
    Number monthCarry = carryOver(days, model::daysPerMonth);
    Number months = d.months;
    int monthBorrow = borrowMonths(months, d.dayBorrow);
    months = k * months + monthCarry;
    Number yearCarry = carryOver(months, model::monthsPerYear);
    Number years = k * (d.years - monthBorrow) + yearCarry;
    return {years, months, days};
}

// With k = 1.5 and differences of 1 year 1 month 10 days: 15 days; 1.5 months become 1 month and
// 15 more days, so 30 days turn into a second month; 1.5 years become 1 year and 6 months. The
// result is 1 year 8 months 0 days.
YmdDuration tenthsMethod(const Number& k, Differences d) {
    Number days = floorOf(k * d.days);
    Number monthCarry = carryOver(days, model::daysPerMonth);
    Number months = d.months;
    int monthBorrow = borrowMonths(months, d.dayBorrow);

    // One tenth of a month is 3 days; one tenth of a year is 1.2 months.
    const Number daysPerTenthMonth(3);
    const Number monthsPerTenthYear = Number(6, 5);
    auto tenthsOfMonthsToDays = [&](Number& m) {
        if (!isWhole(m)) {
            days += daysPerTenthMonth * tenthsOf(m);
            m = floorOf(m);
        }
    };

    months = k * months;
    tenthsOfMonthsToDays(months);
    months += monthCarry;
    // One subtraction is enough: fewer than 30 days remain after the carry, and the tenths add at
    // most 27.
    if (days >= model::daysPerMonth) {
        days -= model::daysPerMonth;
        months += 1;
    }
    Number yearCarry = carryOver(months, model::monthsPerYear);
    Number years = k * (d.years - monthBorrow) + yearCarry;
    if (!isWhole(years)) {
        months += monthsPerTenthYear * tenthsOf(years);
        years = floorOf(years);
    }
    // Tenths of a year can leave a fraction of a month: 0.3 of a year is 3.6 months, and the 0.6
    // becomes 18 days.
    if (!isWhole(months)) {
        tenthsOfMonthsToDays(months);
        if (days >= model::daysPerMonth) {
            days -= model::daysPerMonth;
            months += 1;
        }
    }
    // Fewer than 12 months met at most 10.8 from the years and 1 from the days, so a single year
    // can be carried.
    if (months >= model::monthsPerYear) {
        months -= model::monthsPerYear;
        years += 1;
    }
    return {years, months, days};
}

YmdDuration dayCountMethod(const Number& k, const model::DateFields& s, const model::DateFields& e,
                           bool dayout) {
    Number n = model::daysPerYear * (e.year - s.year) + model::daysPerMonth * (e.month - s.month) +
               (e.day - s.day) + (dayout ? 1 : 0);
    // Nearest whole day, halves going up.
    Number x = floorOf(k * n + Number(1, 2));
    // A negative total is below both units, so it stays entirely in the days and the years are 0.
    // That is why reportsReversedPeriod leaves this method out.
    Number years = carryOver(x, model::daysPerYear);
    Number months = carryOver(x, model::daysPerMonth);
    return {years, months, x};
}

} // namespace

YmdDuration calendarLength(const model::DateFields& start, const model::DateFields& end,
                           bool dayout) {
    return integerMethod(Number(1), differences(start, end, dayout));
}

Method methodFor(const Number& k) {
    if (isWhole(k))
        return Method::Integer;
    // 1.5 has three characters and goes to tenths; 1.25, 12.5 and -0.5 have four and go to the day
    // count.
    return model::canonicalText(k).size() == 3 ? Method::Tenths : Method::DayCount;
}

YmdDuration preferentialLength(Method method, const Number& k, const model::DateFields& start,
                               const model::DateFields& end, bool dayout) {
    switch (method) {
    case Method::Integer:
        return integerMethod(k, differences(start, end, dayout));
    case Method::Tenths:
        return tenthsMethod(k, differences(start, end, dayout));
    case Method::DayCount:
        break;
    }
    return dayCountMethod(k, start, end, dayout);
}

bool reportsReversedPeriod(Method method) {
    return method != Method::DayCount;
}

YmdDuration capStudy(const YmdDuration& d) {
    const YmdDuration cap{Number(2), Number(6), Number(0)};
    // Compared as days, so 3 years becomes 2 years 6 months, while a length equal to the cap or
    // below it is returned unchanged.
    return toDays(d) > toDays(cap) ? cap : d;
}

} // namespace calc
