/*
 * Checks that calc::OverlapCheck gives each row the lowest other row it shares a day with, or no
 * value. Fixed pairs settle what sharing a day means; later tests fill more rows, compare one
 * long-lived check with new ones after random edits, and look at what a calculation hands to the
 * host. Results are indexed by row number, counted from 0.
 */
#include "calc/Overlaps.h"
#include "support/CalcFixture.h"
#include "support/Utf8.h"

#include <random>

using model::Field;

namespace {

class OverlapTest : public CalcFixture {};

struct PairCase {
    const char* name;
    const char16_t* firstStart;
    const char16_t* firstEnd;
    const char16_t* secondStart;
    const char16_t* secondEnd;
    // With dayout the end day belongs to the period. A period ending on 01.07.2000 and one
    // starting that day then share it; without dayout they only touch.
    bool dayout;
    bool overlap;
};

// Rows 3 and 8, so that a mark names a row other than its own neighbour.
const PairCase pairCases[] = {
    {"gap", u"01.01.2000", u"01.07.2000", u"15.07.2000", u"01.01.2001", false, false},
    {"touching", u"01.01.2000", u"01.07.2000", u"01.07.2000", u"01.01.2001", false, false},
    {"touching, end day counted", u"01.01.2000", u"01.07.2000", u"01.07.2000", u"01.01.2001", true,
     true},
    {"one day in common", u"01.01.2000", u"02.07.2000", u"01.07.2000", u"01.01.2001", false, true},
    {"nested", u"01.01.2000", u"01.01.2005", u"10.03.2002", u"20.04.2002", false, true},
    {"identical", u"01.01.2000", u"01.01.2005", u"01.01.2000", u"01.01.2005", false, true},
    {"reversed over a period", u"01.01.2005", u"01.01.2000", u"01.03.2002", u"01.04.2002", false,
     false},
    {"empty period inside another", u"01.01.2000", u"01.01.2005", u"10.03.2002", u"10.03.2002",
     false, false},
    {"incomplete date", u"01.01.2000", u"01.01.2005", u"10.03.2002", u"10.03.200", false, false},
    {"fractional day inside", u"01.01.2000", u"01.07.2000", u".5.07.2000", u"01.01.2001", false,
     true},
    {"far years", u"01.01.2000", u"01.01.9e99", u"01.01.2001", u"01.01.2002", false, true},
};

TEST_F(OverlapTest, MarksBothRowsOfAnOverlappingPairAndNothingElse) {
    for (const PairCase& c : pairCases) {
        SCOPED_TRACE(c.name);
        setRow(3, c.firstStart, c.firstEnd, u"1");
        setRow(8, c.secondStart, c.secondEnd, u"1");
        // A new check for each case, so nothing kept from the case before can affect the answer.
        const calc::Overlaps found = calc::OverlapCheck().run(sheet, c.dayout);
        for (int i = 0; i < model::Worksheet::rowCount; ++i) {
            const std::optional<int> expected = !c.overlap ? std::nullopt
                                                : i == 3   ? std::optional(8)
                                                : i == 8   ? std::optional(3)
                                                           : std::nullopt;
            EXPECT_EQ(found[static_cast<std::size_t>(i)], expected) << "row " << i;
        }
        EXPECT_EQ(calc::anyOverlap(found), c.overlap);
    }
}

// The full pairwise check runs only once some pair overlaps; touching
// periods stay unmarked there too, whichever of them stands higher.
TEST_F(OverlapTest, TouchingPeriodsBesideARealOverlapStayUnmarked) {
    for (const bool laterAbove : {true, false}) {
        SCOPED_TRACE(laterAbove ? "later period above" : "earlier period above");
        setRow(laterAbove ? 3 : 8, u"01.07.2000", u"01.01.2001", u"1");
        setRow(laterAbove ? 8 : 3, u"01.01.2000", u"01.07.2000", u"1");
        // Rows 12 and 15 overlap from 01.06.2011 to 01.01.2012, which brings on the full pairwise
        // check for rows 3 and 8 as well.
        setRow(12, u"01.01.2010", u"01.01.2012", u"1");
        setRow(15, u"01.06.2011", u"01.01.2013", u"1");
        const calc::Overlaps found = calc::OverlapCheck().run(sheet, false);
        EXPECT_FALSE(found[3]);
        EXPECT_FALSE(found[8]);
        EXPECT_EQ(found[12], 15);
        EXPECT_EQ(found[15], 12);
    }
}

TEST_F(OverlapTest, EachRowNamesItsLowestPartner) {
    setRow(2, u"01.01.2000", u"01.01.2010", u"1");
    setRow(5, u"01.01.2003", u"01.01.2004", u"1");
    setRow(9, u"01.06.2003", u"01.01.2012", u"1");
    // All three periods overlap one another. Row 9 meets rows 2 and 5 and must name 2; row 2
    // cannot name itself, so its lowest partner is 5.
    const calc::Overlaps found = calc::OverlapCheck().run(sheet, false);
    EXPECT_EQ(found[2], 5);
    EXPECT_EQ(found[5], 2);
    EXPECT_EQ(found[9], 2);
}

// Whether two rows share a day, asked of a worksheet that holds only them.
bool share(const model::PeriodRow& a, const model::PeriodRow& b, bool dayout) {
    model::Worksheet pair;
    for (auto [row, texts] : {std::pair{0, &a}, std::pair{1, &b}}) {
        pair.setText(Field::StartDate, row, texts->startDate);
        pair.setText(Field::EndDate, row, texts->endDate);
    }
    // Asking row 0 is enough, because row 1 is the only other row with dates.
    return calc::OverlapCheck().run(pair, dayout)[0].has_value();
}

// The check a calculation keeps searches again only after a change: after
// any run of edits and dayout switches it must name, for every row, the
// lowest row it shares a day with, pair by pair.
TEST_F(OverlapTest, AKeptCheckFollowsEveryEditAndDayout) {
    // Few and partly equal dates make touching, identical, empty and reversed periods frequent.
    // The unfinished and empty texts let a row drop out of the check and come back later.
    const char16_t* dates[] = {u"01.01.2000", u"01.01.2001", u"15.06.2000", u"01.01.2001",
                               u"31.12.1999", u"01.0",       u"",           u".5.01.2000",
                               u"01.07.2000", u"01.01.2002"};
    constexpr int rows = 8;
    std::mt19937 random(7);
    auto pick = [&] { return dates[random() % std::size(dates)]; };
    // Lives through all the steps, while share() builds a new check for each pair, so only this
    // one can hold on to an outdated answer.
    calc::OverlapCheck kept;
    for (int step = 0; step < 1500; ++step) {
        const int row = static_cast<int>(random() % rows);
        sheet.setText(random() % 2 ? Field::StartDate : Field::EndDate, row, pick());
        // Drawn anew at each step, so the answer may have to change because of the switch as well
        // as the edit.
        const bool dayout = random() % 5 == 0;
        calc::Overlaps expected;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < rows && !expected[static_cast<std::size_t>(i)]; ++j)
                if (j != i && share(sheet.row(i), sheet.row(j), dayout))
                    expected[static_cast<std::size_t>(i)] = j;
        // Rows from 8 on are not filled here, so they must stay without a partner, as they do in
        // expected.
        ASSERT_EQ(kept.run(sheet, dayout), expected) << "step " << step;
    }
}

TEST_F(OverlapTest, EveryCalculationPassChecksOnceAndLeavesResultsAlone) {
    setRow(0, u"01.01.2000", u"01.01.2002", u"1");
    // The empty coefficient is filled with 1 by a nested calculation, which must not add a second
    // overlap check to the pass.
    setRow(1, u"01.01.2001", u"01.01.2003", u"");
    host.overlapChecks = 0;
    calculation.recalculateAll();
    EXPECT_EQ(host.overlapChecks, 1);
    EXPECT_EQ(host.overlaps[0], 1);
    EXPECT_EQ(host.overlaps[1], 0);
    EXPECT_EQ(utf8(sheet.row(1).calendarResult), "02-00-00");
    // Both periods last two years and share 2001, yet the total is the full four: a mark subtracts
    // nothing.
    EXPECT_EQ(utf8(sheet.calendarTotal()), "04 лет           00 месяцев  00 дней");

    // Edited away: the next row calculation clears both marks.
    sheet.setText(Field::StartDate, 1, u"01.01.2002");
    host.overlapChecks = 0;
    // Row 1 now starts on the day row 0 ends, so they just touch. Calculating row 1 alone must
    // also clear the mark on row 0.
    calculation.calculateRow(1);
    EXPECT_EQ(host.overlapChecks, 1);
    EXPECT_FALSE(calc::anyOverlap(host.overlaps));
}

} // namespace
