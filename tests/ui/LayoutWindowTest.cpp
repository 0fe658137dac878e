/*
 * Checks where the controls stand, how large they are and which fonts they use in the three
 * arrangements: as composed, compact and standard. Tests start the window for a given screen size,
 * trigger the layout items and compare the geometry in pixels with expected values in twips.
 * Layout and language commands both write the period headings, so the order in which they run
 * decides the wording. The mark in the menu and the arrangement in use are checked separately,
 * because at start they may disagree.
 */
#include "support/StartUpFixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

using model::Field;

namespace {

class LayoutWindowTest : public StartUpFixture {
protected:
    // Uses the form's own conversion, so expected and actual pixels share one scale and one
    // rounding.
    QRect twips(int left, int top, int width, int height) const {
        return form->twips().rect(left, top, width, height);
    }
    // Meant for comparison with the frame, which includes the title bar, and not with the inner
    // area.
    QSize outer(int width, int height) const { return twips(0, 0, width, height).size(); }
    QRect place(ui::Panel control) const { return form->controls().panel(control)->geometry(); }
    QRect place(Field column, int row) const {
        return form->controls().rowControl(column, row)->geometry();
    }
    QString label(ui::Panel control) const {
        return static_cast<QLabel*>(form->controls().panel(control))->text();
    }
};

TEST_F(LayoutWindowTest, CompactLayoutPlacesSizesAndFonts) {
    start();
    // Gives the window a result and visible totals, so the closing checks can tell whether the
    // layout disturbed them.
    typePeriod(0, "01.01.2000", "01.01.2001");
    // Taken before the layout changes, as the reference for the font family compared below.
    const QFont labelFont = form->controls().panel(ui::Panel::NameHeading)->font();

    form->controls().menuItem(ui::MenuItem::monit640)->trigger();
    EXPECT_TRUE(checked(ui::MenuItem::monit640));
    EXPECT_FALSE(checked(ui::MenuItem::Monit600));
    EXPECT_EQ(form->frameGeometry().size(), outer(7485, 6080));
    // Compact rows are 240 twips apart from a top of 210: row 5 stands at 210 + 5 * 240 = 1410 and
    // row 29 at 7170.
    EXPECT_EQ(place(model::Field::StartDate, 0), twips(120, 210, 950, 225));
    EXPECT_EQ(place(model::Field::Coefficient, 5), twips(2440, 1410, 400, 225));
    EXPECT_EQ(place(model::Field::PreferentialResult, 29), twips(3120, 7170, 760, 225));
    EXPECT_EQ(place(model::Field::CalendarResult, 29), twips(3980, 7170, 760, 225));
    EXPECT_EQ(place(model::Field::Note, 1), twips(4820, 450, 855, 150));
    EXPECT_EQ(place(ui::Panel::StartHeading), twips(30, 0, 1210, 150));
    EXPECT_EQ(place(ui::Panel::NameHeading), twips(5800, 120, 1440, 420));
    EXPECT_EQ(place(ui::Panel::Name), twips(5800, 540, 1455, 1035));
    EXPECT_EQ(place(ui::Panel::PreferentialTotal), twips(5800, 3660, 1395, 855));
    EXPECT_EQ(place(ui::Panel::PrintButton), twips(5900, 5100, 1225, 195));
    EXPECT_EQ(place(ui::Panel::DateButton), twips(5900, 5340, 1225, 195));
    EXPECT_EQ(label(ui::Panel::StartHeading), "Нач. периода");
    EXPECT_EQ(label(ui::Panel::EndHeading), "Кон. периода");

    const QFont rowFont = form->controls().rowControl(model::Field::EndDate, 7)->font();
    EXPECT_DOUBLE_EQ(rowFont.pointSizeF(), 6);
    // The style hint is checked rather than a family name, as the fonts installed differ between
    // machines.
    EXPECT_EQ(rowFont.styleHint(), QFont::Serif);
    EXPECT_TRUE(rowFont.bold());
    const QFont nameLabel = form->controls().panel(ui::Panel::NameHeading)->font();
    EXPECT_DOUBLE_EQ(nameLabel.pointSizeF(), 8);
    EXPECT_EQ(nameLabel.families(), labelFont.families()); // size alone: the face stays
    EXPECT_TRUE(nameLabel.bold());
    EXPECT_DOUBLE_EQ(form->controls().panel(ui::Panel::InsertButton)->font().pointSizeF(), 6);
    EXPECT_FALSE(form->controls().panel(ui::Panel::InsertButton)->font().bold());

    // Contents and visibility stay.
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-00");
    EXPECT_TRUE(form->controls().panel(ui::Panel::CalendarTotal)->isVisible());
}

TEST_F(LayoutWindowTest, StandardLayoutSwapsTheResultColumns) {
    start();
    // Going through the compact layout first makes the standard one move everything; triggered
    // right after the start, it would leave many controls where they already were.
    form->controls().menuItem(ui::MenuItem::monit640)->trigger();
    form->controls().menuItem(ui::MenuItem::Monit600)->trigger();
    EXPECT_FALSE(checked(ui::MenuItem::monit640));
    EXPECT_TRUE(checked(ui::MenuItem::Monit600));
    EXPECT_EQ(form->frameGeometry().size(), outer(9855, 10950));
    EXPECT_EQ(place(model::Field::Coefficient, 3), twips(3330, 1200, 615, 285));
    // The preferential column now stands left of the calendar one, at 4200 against 5280. As
    // composed it is the other way round.
    EXPECT_EQ(place(model::Field::PreferentialResult, 3), twips(4200, 1200, 975, 285));
    EXPECT_EQ(place(model::Field::CalendarResult, 3), twips(5280, 1200, 975, 285));
    // Standard rows are 330 twips apart, so row 29 stands at 210 + 29 * 330 = 9780.
    EXPECT_EQ(place(model::Field::Note, 29), twips(6480, 9780, 1095, 225));
    EXPECT_EQ(place(ui::Panel::ResultsHeading), twips(4080, 0, 2340, 195));
    EXPECT_EQ(place(ui::Panel::CalendarTotal), twips(7740, 3240, 1695, 1335));
    EXPECT_EQ(place(ui::Panel::InsertButton), twips(7800, 6540, 1695, 315));
    EXPECT_EQ(place(ui::Panel::DateButton), twips(7800, 7920, 1695, 315));
    EXPECT_EQ(label(ui::Panel::StartHeading), "Начало периода");
    EXPECT_DOUBLE_EQ(form->controls().rowControl(model::Field::StartDate, 0)->font().pointSizeF(),
                     8);
    EXPECT_EQ(form->controls().rowControl(model::Field::StartDate, 0)->font().styleHint(),
              QFont::SansSerif);
    EXPECT_DOUBLE_EQ(form->controls().panel(ui::Panel::Name)->font().pointSizeF(), 10);
}

TEST_F(LayoutWindowTest, HeadingsAreRussianAfterALayoutAndFullAfterALanguage) {
    settings.values.insert("lang", "1");
    start();
    // A layout writes its headings in Russian whatever the language, and a language writes the
    // full headings whatever the layout. The last command wins, as the three steps here show.
    form->controls().menuItem(ui::MenuItem::monit640)->trigger();
    EXPECT_EQ(label(ui::Panel::StartHeading), "Нач. периода");
    EXPECT_EQ(label(ui::Panel::EndHeading), "Кон. периода");
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    EXPECT_EQ(label(ui::Panel::StartHeading), QString::fromUtf16(u"Початок перiоду"));
    EXPECT_EQ(label(ui::Panel::EndHeading), QString::fromUtf16(u"Кiнець перiоду"));
    form->controls().menuItem(ui::MenuItem::Monit600)->trigger();
    EXPECT_EQ(label(ui::Panel::EndHeading), "Конец периода");
}

TEST_F(LayoutWindowTest, A640By480ScreenStartsCompactWithDrugoeChecked) {
    start({640, 480});
    EXPECT_EQ(place(model::Field::StartDate, 0), twips(120, 210, 950, 225));
    EXPECT_EQ(place(ui::Panel::StartHeading), twips(30, 0, 1210, 150));
    // The start applies the compact places without marking their item, so the marks alone do not
    // tell which arrangement is in use.
    EXPECT_FALSE(checked(ui::MenuItem::monit640));
    EXPECT_TRUE(checked(ui::MenuItem::Monit600));
    // The narrow-screen height comes after the layout.
    EXPECT_EQ(form->frameGeometry().size(), outer(7485, 8595));

    // Choosing the item by hand sets the mark and brings the compact height of 6080 in place of
    // 8595; the width stays 7485.
    form->controls().menuItem(ui::MenuItem::monit640)->trigger();
    EXPECT_TRUE(checked(ui::MenuItem::monit640));
    EXPECT_FALSE(checked(ui::MenuItem::Monit600));
    EXPECT_EQ(form->frameGeometry().size(), outer(7485, 6080));
}

// The heading of the totals, wrapped as the label wraps it in its font, fits
// the label, in either language and every arrangement.
TEST_F(LayoutWindowTest, TheTotalsHeadingShowsWholeInEveryArrangementAndLanguage) {
    start();
    for (ui::MenuItem language : {ui::MenuItem::Russian, ui::MenuItem::Ukraine}) {
        form->controls().menuItem(language)->trigger();
        // The empty option stands for the arrangement as started and has to come first, since no
        // layout item brings it back.
        for (std::optional<ui::MenuItem> layout :
             {std::optional<ui::MenuItem>(), std::optional(ui::MenuItem::monit640),
              std::optional(ui::MenuItem::Monit600)}) {
            if (layout)
                form->controls().menuItem(*layout)->trigger();
            const auto* heading =
                static_cast<QLabel*>(form->controls().panel(ui::Panel::TotalsHeading));
            const QRect room = heading->contentsRect();
            // Measures with the label's own font, alignment and width. Text that needs more lines
            // than fit gives a rectangle reaching beyond the room, and contains() then fails.
            const QRect needed =
                QFontMetrics(heading->font())
                    .boundingRect(room, Qt::TextWordWrap | heading->alignment(), heading->text());
            EXPECT_TRUE(room.contains(needed))
                << language << " " << (layout ? testing::PrintToString(*layout) : "as started")
                << ": " << heading->text().toStdString() << " needs " << needed.width() << "x"
                << needed.height() << ", has " << room.width() << "x" << room.height();
        }
        // A fresh window restores the composed arrangement for the next language.
        start();
    }
}

TEST_F(LayoutWindowTest, OtherScreensStartAsComposed) {
    // 640 by 400 shares its width with the compact case, which shows that the width alone does not
    // select that layout.
    for (QSize screenPixels : {QSize(800, 600), QSize(640, 400), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << screenPixels.width() << "x" << screenPixels.height());
        start(screenPixels);
        // The left edge tells the arrangements apart: the calendar column is at 4200 as composed,
        // 3980 in compact and 5280 in standard.
        EXPECT_EQ(place(model::Field::CalendarResult, 0), twips(4200, 210, 975, 285));
        EXPECT_EQ(place(ui::Panel::StartHeading), twips(120, 0, 1470, 195));
    }
}

} // namespace
