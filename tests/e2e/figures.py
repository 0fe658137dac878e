"""Expected figures worked out independently of the program: 30-day months,
dates whose day lies in 1..31, no dayout, non-negative lengths."""

from harness import row_field


def days(date):
    d, m, y = (int(part) for part in date.split("."))
    return 360 * y + 30 * m + d


def length(start, end):
    return days(end) - days(start)


def result(total_days):
    return f"{total_days // 360:02}-{total_days % 360 // 30:02}-{total_days % 30:02}"


def result_days(text):
    y, m, d = (int(part) for part in text.split("-"))
    return 360 * y + 30 * m + d


def russian_total(total_days):
    y, m, d = result(total_days).split("-")
    return f"{y} лет           {m} месяцев  {d} дней"


def ukrainian_total(total_days):
    y, m, d = result(total_days).split("-")
    return f"{y} рокiв         {m} мiсяцiв  {d} днів"


# Five chronological periods of a clerk's example and one reversed period.
PERIOD_BOX = "Ошибка. Неверно введен период."
FIVE = [("01.01.2000", "01.07.2000"), ("15.03.2001", "10.11.2003"), ("01.09.2004", "31.12.2006"),
        ("10.01.2007", "05.05.2007"), ("01.02.2008", "28.02.2010")]
REVERSED = ("01.01.2012", "01.01.2011")
EMPTY = ("", "", "")


def type_five(program):
    """Types FIVE from row 1 and waits until row 5 shows its result."""
    program.type_periods(FIVE)
    program.wait_text(row_field("calendar", 5), result(length(*FIVE[4])))


def filled(periods):
    return [(start, end, "1") for start, end in periods]


def total_of(periods, language_total=russian_total):
    return language_total(sum(length(start, end) for start, end in periods))
