#include "support/StartUpFixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

using model::Field;

namespace {

class LayoutWindowTest : public StartUpFixture {
protected:
    QRect twips(int left, int top, int width, int height) const {
        return form->twips().rect(left, top, width, height);
    }
    QSize outer(int width, int height) const { return twips(0, 0, width, height).size(); }
    QRect place(const char* control) const { return form->controls().control(control)->geometry(); }
    QString label(const char* control) const {
        return static_cast<QLabel*>(form->controls().control(control))->text();
    }
};

TEST_F(LayoutWindowTest, CompactLayoutPlacesSizesAndFonts) {
    start();
    typePeriod(0, "01.01.2000", "01.01.2001");
    const QFont labelFont = form->controls().control("Label7")->font();

    form->controls().menuItem("monit640")->trigger();
    EXPECT_TRUE(checked("monit640"));
    EXPECT_FALSE(checked("Monit600"));
    EXPECT_EQ(form->frameGeometry().size(), outer(7485, 6080));
    EXPECT_EQ(place("Text1(0)"), twips(120, 210, 950, 225));
    EXPECT_EQ(place("Text3(5)"), twips(2440, 1410, 400, 225));
    EXPECT_EQ(place("Text4(29)"), twips(3120, 7170, 760, 225));
    EXPECT_EQ(place("Text5(29)"), twips(3980, 7170, 760, 225));
    EXPECT_EQ(place("Label5(1)"), twips(4820, 450, 855, 150));
    EXPECT_EQ(place("Label1"), twips(30, 0, 1210, 150));
    EXPECT_EQ(place("Label7"), twips(5800, 120, 1440, 420));
    EXPECT_EQ(place("Text6"), twips(5800, 540, 1455, 1035));
    EXPECT_EQ(place("Text8"), twips(5800, 3660, 1395, 855));
    EXPECT_EQ(place("Command4"), twips(5900, 5100, 1225, 195));
    EXPECT_EQ(place("Command3"), twips(5900, 5340, 1225, 195));
    EXPECT_EQ(label("Label1"), "Нач. периода");
    EXPECT_EQ(label("Label2"), "Кон. периода");

    const QFont rowFont = form->controls().control("Text2(7)")->font();
    EXPECT_DOUBLE_EQ(rowFont.pointSizeF(), 6);
    EXPECT_EQ(rowFont.styleHint(), QFont::Serif);
    EXPECT_TRUE(rowFont.bold());
    const QFont nameLabel = form->controls().control("Label7")->font();
    EXPECT_DOUBLE_EQ(nameLabel.pointSizeF(), 8);
    EXPECT_EQ(nameLabel.families(), labelFont.families()); // size alone: the face stays
    EXPECT_TRUE(nameLabel.bold());
    EXPECT_DOUBLE_EQ(form->controls().control("Command1")->font().pointSizeF(), 6);
    EXPECT_FALSE(form->controls().control("Command1")->font().bold());

    // Contents and visibility stay.
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-00");
    EXPECT_TRUE(form->controls().control("Text7")->isVisible());
}

TEST_F(LayoutWindowTest, StandardLayoutSwapsTheResultColumns) {
    start();
    form->controls().menuItem("monit640")->trigger();
    form->controls().menuItem("Monit600")->trigger();
    EXPECT_FALSE(checked("monit640"));
    EXPECT_TRUE(checked("Monit600"));
    EXPECT_EQ(form->frameGeometry().size(), outer(9855, 10950));
    EXPECT_EQ(place("Text3(3)"), twips(3330, 1200, 615, 285));
    EXPECT_EQ(place("Text4(3)"), twips(4200, 1200, 975, 285));
    EXPECT_EQ(place("Text5(3)"), twips(5280, 1200, 975, 285));
    EXPECT_EQ(place("Label5(29)"), twips(6480, 9780, 1095, 225));
    EXPECT_EQ(place("Label4(0)"), twips(4080, 0, 2340, 195));
    EXPECT_EQ(place("Text7"), twips(7740, 3240, 1695, 1335));
    EXPECT_EQ(place("Command1"), twips(7800, 6540, 1695, 315));
    EXPECT_EQ(place("Command3"), twips(7800, 7920, 1695, 315));
    EXPECT_EQ(label("Label1"), "Начало периода");
    EXPECT_DOUBLE_EQ(form->controls().control("Text1(0)")->font().pointSizeF(), 8);
    EXPECT_EQ(form->controls().control("Text1(0)")->font().styleHint(), QFont::SansSerif);
    EXPECT_DOUBLE_EQ(form->controls().control("Text6")->font().pointSizeF(), 10);
}

TEST_F(LayoutWindowTest, HeadingsAreRussianAfterALayoutAndFullAfterALanguage) {
    settings.values.insert("lang", "1");
    start();
    form->controls().menuItem("monit640")->trigger();
    EXPECT_EQ(label("Label1"), "Нач. периода");
    EXPECT_EQ(label("Label2"), "Кон. периода");
    form->controls().menuItem("Ukraine")->trigger();
    EXPECT_EQ(label("Label1"), QString::fromUtf16(u"Початок перiоду"));
    EXPECT_EQ(label("Label2"), QString::fromUtf16(u"Кiнець перiоду"));
    form->controls().menuItem("Monit600")->trigger();
    EXPECT_EQ(label("Label2"), "Конец периода");
}

TEST_F(LayoutWindowTest, A640By480ScreenStartsCompactWithDrugoeChecked) {
    start({640, 480});
    EXPECT_EQ(place("Text1(0)"), twips(120, 210, 950, 225));
    EXPECT_EQ(place("Label1"), twips(30, 0, 1210, 150));
    EXPECT_FALSE(checked("monit640"));
    EXPECT_TRUE(checked("Monit600"));
    // The narrow-screen height comes after the layout.
    EXPECT_EQ(form->frameGeometry().size(), outer(7485, 8595));

    form->controls().menuItem("monit640")->trigger();
    EXPECT_TRUE(checked("monit640"));
    EXPECT_FALSE(checked("Monit600"));
    EXPECT_EQ(form->frameGeometry().size(), outer(7485, 6080));
}

// The heading of the totals, wrapped as the label wraps it in its font, fits
// the label, in either language and every arrangement.
TEST_F(LayoutWindowTest, TheTotalsHeadingShowsWholeInEveryArrangementAndLanguage) {
    start();
    for (const char* language : {"Russian", "Ukraine"}) {
        form->controls().menuItem(language)->trigger();
        for (const char* layout : {"", "monit640", "Monit600"}) {
            if (*layout)
                form->controls().menuItem(layout)->trigger();
            const auto* heading = static_cast<QLabel*>(form->controls().control("label6"));
            const QRect room = heading->contentsRect();
            const QRect needed =
                QFontMetrics(heading->font())
                    .boundingRect(room, Qt::TextWordWrap | heading->alignment(), heading->text());
            EXPECT_TRUE(room.contains(needed))
                << language << " " << layout << ": " << heading->text().toStdString() << " needs "
                << needed.width() << "x" << needed.height() << ", has " << room.width() << "x"
                << room.height();
        }
        start();
    }
}

TEST_F(LayoutWindowTest, OtherScreensStartAsComposed) {
    for (QSize screenPixels : {QSize(800, 600), QSize(640, 400), QSize(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << screenPixels.width() << "x" << screenPixels.height());
        start(screenPixels);
        EXPECT_EQ(place("Text5(0)"), twips(4200, 210, 975, 285));
        EXPECT_EQ(place("Label1"), twips(120, 0, 1470, 195));
    }
}

} // namespace
