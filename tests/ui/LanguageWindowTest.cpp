/*
 * Checks every text that depends on the interface language: captions, tooltips, totals and the
 * names given to screen readers. Tests fill the settings store if they need to, call start() to
 * bring up the window, trigger a language item and compare what the controls then show. Letters
 * that look alike in Latin and Cyrillic count as different here, so many comparisons go through a
 * helper that adds code points to the text. The store and the menu marks are checked too, because
 * the choice must survive into the next start.
 */
#include "support/MainFormInternals.h"
#include "support/StartUpFixture.h"
#include "support/Utf8.h"
#include "ui/window/NoteMarker.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <variant>

using model::Field;

namespace {

// The letters whose look deceives: Latin i, I, C beside Cyrillic і, ї, є.
std::string spelled(const QString& text) {
    std::string out = utf8(text.toStdU16String()) + " [";
    for (QChar c : text)
        if (QStringLiteral("iIC\u0456\u0457\u0454\u0406").contains(c))
            out += QStringLiteral(" U+%1")
                       .arg(c.unicode(), 4, 16, QChar(u'0'))
                       .toUpper()
                       .toStdString();
    return out + " ]";
}

class LanguageWindowTest : public StartUpFixture {
protected:
    // Works for labels and buttons alone: whatever is not a QLabel is cast to a button unchecked,
    // so other controls must not be passed. The totals are text boxes and are read through total()
    // instead.
    QString shown(ui::Panel control) const {
        QWidget* w = form->controls().panel(control);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return static_cast<QAbstractButton*>(w)->text();
    }
    QString total(Field field) const { return form->controls().textBox(field)->toPlainText(); }
};

// Selects how the test reads the text, and with it which alternative the target has to hold.
enum Kind { Title, Menu, Caption, Total, RowCaption, RowTooltip };

// One expected text in both languages. The target must fit the kind, or std::get throws: Menu
// needs a MenuItem, Caption a Panel, Total and RowTooltip a Field. Title has no target, and
// RowCaption uses its Field only in the failure message. Changing a single letter of a caption in
// the program needs the same change in the table, even if both spellings look the same on screen.
struct Expected {
    Kind kind;
    std::variant<std::monostate, ui::MenuItem, ui::Panel, Field> target;
    const char16_t* russian;
    const char16_t* ukrainian;
};

// Latin i, I and C are plain ASCII here; the Cyrillic і and ї are escaped.
// clang-format off
const Expected captionTable[] = {
        {Title, {}, u"Тарвелон", u"Тарвелин"},
        {Menu, ui::MenuItem::MyFile, u"&Файл", u"&Файл"},
        {Menu, ui::MenuItem::NewSchet, u"&Новый расчет", u"&Новий розрахунок"},
        {Menu, ui::MenuItem::SaveFile, u"&Сохранить данные", u"&Зберегти данi"},
        {Menu, ui::MenuItem::OpenFile, u"&Загрузить данные", u"З&авантажити данi"},
        {Menu, ui::MenuItem::Raschet, u"Выполнить &расчет", u"&Виконати розрахунок"},
        {Menu, ui::MenuItem::SelectArboiten, u"Настройки", u"Настройки"},
        {Menu, ui::MenuItem::Option1, u"Опции", u"Опцi\u0457"},
        {Menu, ui::MenuItem::tippredpr, u"Тип предприятия", u"Тип предприятия"},
        {Menu, ui::MenuItem::gragd, u"Гражданское учреждение", u"Гражданское учреждение"},
        {Menu, ui::MenuItem::Sila, u"Силовые структуры", u"Cиловi структури"},
        {Menu, ui::MenuItem::Monit, u"Разрешение монитора", u"Монiтор"},
        {Menu, ui::MenuItem::Monit600, u"Другое", u"Другое"},
        {Menu, ui::MenuItem::kof05, u"Считать 0.5 - коэф. учебы", u"Считать 0.5 - Коефiц. учебы"},
        {Menu, ui::MenuItem::dayout, u"День увольнения считать рабочим днем", u"День звiльнення вважати робочiм днем"},
        {Menu, ui::MenuItem::Shet2, u"Режимы расчета", u"Режими розрахунку"},
        {Menu, ui::MenuItem::SelPeriod, u"Вво&д периодов", u"Ведення перiодiв"},
        {Menu, ui::MenuItem::SelInterval, u"Ввод &интервалов", u"Ведення iнтервал\u0456в"},
        {Menu, ui::MenuItem::EditStr, u"Правка", u"Виправлення"},
        {Menu, ui::MenuItem::AddStr, u"&Добавить", u"&Додати"},
        {Menu, ui::MenuItem::DelStr, u"&Удалить", u"Вида&лити"},
        {Menu, ui::MenuItem::StartPrint, u"&Печать", u"&Друк"},
        {Menu, ui::MenuItem::MyHelp, u"Помощь", u"Допомога"},
        {Menu, ui::MenuItem::MyContestHelp, u"П&омощь", u"Допомога"},
        {Menu, ui::MenuItem::HelpOnline, u"Help Online", u"Help Online"},
        {Menu, ui::MenuItem::MyAbout, u"О про&грамме", u"О про&грамме"},
        {Menu, ui::MenuItem::Exit1, u"&Выход", u"Вихiд"},
        {Caption, ui::Panel::StartHeading, u"Начало периода", u"Початок перiоду"},
        {Caption, ui::Panel::EndHeading, u"Конец периода", u"Кiнець перiоду"},
        {Caption, ui::Panel::CoefficientHeading, u"Коэфф.", u"Коеф."},
        {Caption, ui::Panel::ResultsHeading, u"Итог (лет, месяцев, дней)", u"Всього (рокiв, мiсяцiв, дн\u0456в)"},
        {Caption, ui::Panel::NameHeading, u"Фамилия, Имя, Отчество", u"Прiзвище, Iм'я, По батьковi"},
        {Caption, ui::Panel::TotalsHeading, u"Итого выслуга лет -", u"Всього вислуга рокiв -"},
        {Caption, ui::Panel::PreferentialHeading, u"льготная", u"Пiльгова"},
        {Caption, ui::Panel::CalendarHeading, u"календарная", u"Календарна"},
        {Total, Field::CalendarTotal, u"00-00-00", u"00-00-00"},
        {Total, Field::PreferentialTotal, u"00-00-00", u"00-00-00"},
        {Caption, ui::Panel::InsertButton, u"Вставить строку", u"Вставити рядок"},
        {Caption, ui::Panel::DeleteButton, u"Удалить строку", u"Видалити рядок"},
        {Caption, ui::Panel::PrintButton, u"Печать", u"Друк"},
        {RowCaption, Field::Note, u"Примечание", u"Примiтка"},
        {RowTooltip, Field::CalendarResult, u"Календарный", u"Календарний"},
        {RowTooltip, Field::PreferentialResult, u"Льготный", u"П\u0456льговий"},
};
// clang-format on

TEST_F(LanguageWindowTest, EveryCaptionIsSetLetterForLetter) {
    start();
    // Ukrainian comes first because an empty store starts in Russian. Russian is thus checked as a
    // real switch back, not as the state the window already had.
    for (auto [language, item] : {std::pair{model::UiLanguage::Ukrainian, ui::MenuItem::Ukraine},
                                  std::pair{model::UiLanguage::Russian, ui::MenuItem::Russian}}) {
        form->controls().menuItem(item)->trigger();
        const bool ukrainian = language == model::UiLanguage::Ukrainian;
        // The two marks exclude each other, and the store follows at once: "1" for Ukrainian, "0"
        // for Russian.
        EXPECT_EQ(checked(ui::MenuItem::Ukraine), ukrainian);
        EXPECT_EQ(checked(ui::MenuItem::Russian), !ukrainian);
        EXPECT_EQ(stored("Lang"), ukrainian ? "1" : "0");
        for (const Expected& e : captionTable) {
            const QString want = QString::fromUtf16(ukrainian ? e.ukrainian : e.russian);
            // Both sides are compared in their spelled form. The row keeps its default of -1 for
            // controls that exist once.
            const auto check = [&](const QString& got, int row = -1) {
                EXPECT_EQ(spelled(got), spelled(want))
                    << testing::PrintToString(e.target) << (row < 0 ? "" : " row ") << row;
            };
            switch (e.kind) {
            case Title:
                check(caption());
                break;
            case Menu:
                check(form->controls().menuItem(std::get<ui::MenuItem>(e.target))->text());
                break;
            case Caption:
                check(shown(std::get<ui::Panel>(e.target)));
                break;
            case Total:
                check(form->controls().textBox(std::get<Field>(e.target))->toPlainText());
                break;
            // Each row has its own marker, so all of them are read; a switch that updated just the
            // first row would fail here.
            case RowCaption:
                for (int row = 0; row < model::Worksheet::rowCount; ++row)
                    check(form->controls().noteMarker(row)->text(), row);
                break;
            case RowTooltip:
                for (int row = 0; row < model::Worksheet::rowCount; ++row)
                    check(form->controls().rowField(std::get<Field>(e.target), row)->toolTip(),
                          row);
                break;
            }
        }
        // Neither language touches these.
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::Lang)->text(), "Язык");
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::Russian)->text(), "Русский");
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::Ukraine)->text(), "Украинский");
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::monit640)->text(), "640*480");
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::TekData)->text(), "Текущая дата");
        // The date button shows a date and no words, so it reads the same after either switch.
        EXPECT_EQ(shown(ui::Panel::DateButton), "19.12.2026");
    }
}

// The totals are what the report prints: after the switch they must still be
// the sum of the rows, in the new language. Before any total there is none
// to redo, and the placeholder stays.
TEST_F(LanguageWindowTest, SwitchingWritesTheTotalsOfTheRowsInTheNewLanguage) {
    start();
    // Switching with no period entered must neither fill the totals nor make them visible.
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    EXPECT_EQ(total(Field::PreferentialTotal), "00-00-00");
    EXPECT_FALSE(form->controls().panel(ui::Panel::CalendarTotal)->isVisible());

    typePeriod(0, "01.01.2000", "15.03.2001");
    field(Field::Coefficient, 0)->setFocus(Qt::MouseFocusReason);
    // The field already holds the default coefficient; selecting it makes the typed digit replace
    // it instead of joining it.
    field(Field::Coefficient, 0)->selectAll();
    // Coefficient 2 doubles each part of the period: 01-02-14 becomes 02-04-28, and 28 days do not
    // yet fill a month, so nothing carries over.
    QTest::keyClicks(field(Field::Coefficient, 0), "2");
    dialogs.nextNote = u"Завод";
    form->controls().noteMarker(0)->onClick();
    const QColor marked = form->controls().noteMarker(0)->palette().color(QPalette::Window);
    const QColor unmarked = form->controls().noteMarker(1)->palette().color(QPalette::Window);
    // The colour checks further down mean something only if a row with a note and a row without
    // one differ to begin with.
    ASSERT_NE(marked, unmarked);

    form->controls().menuItem(ui::MenuItem::Russian)->trigger();
    // The sheet and the box on screen are checked separately, since the report could be wrong
    // while the window looks right. Padding after the year word lets the months start in the same
    // column in both languages.
    EXPECT_EQ(utf8(form->sheet().calendarTotal()), "01 лет           02 месяцев  14 дней");
    EXPECT_EQ(utf8(form->sheet().preferentialTotal()), "02 лет           04 месяцев  28 дней");
    EXPECT_EQ(total(Field::CalendarTotal), "01 лет           02 месяцев  14 дней");
    // Row results consist of digits and dashes, so the language leaves them alone.
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-02-14");
    EXPECT_EQ(form->controls().noteMarker(0)->palette().color(QPalette::Window), marked);
    EXPECT_EQ(form->controls().noteMarker(1)->palette().color(QPalette::Window), unmarked);

    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    // The expected text mixes alphabets: a Latin i in the words for years and months, a Cyrillic
    // one in the word for days. A plain comparison would fail with two lines that look identical.
    EXPECT_EQ(spelled(total(Field::CalendarTotal)),
              spelled(QString::fromUtf16(u"01 рокiв         02 мiсяцiв  14 дн\u0456в")));
    EXPECT_EQ(spelled(total(Field::PreferentialTotal)),
              spelled(QString::fromUtf16(u"02 рокiв         04 мiсяцiв  28 дн\u0456в")));
}

TEST_F(LanguageWindowTest, StoredLanguageIsRestoredAtStart) {
    // One start: the value in the store beforehand, what the window shows, and what the store
    // holds afterwards.
    struct Case {
        const char* stored; // nullptr: absent
        bool ukrainian;
        const char* title;
        const char* label1;
        const char* written;
    };
    // An absent value and the text "uk" both end in Russian and are written back as "0". The value
    // "2" is left in the store, and the title then comes from the enterprise type, although the
    // Russian item is still the marked one.
    const Case cases[] = {
        {"1", true, "Тарвелин", "Початок перiоду", "1"},
        {"0", false, "Тарвелон", "Начало периода", "0"},
        {nullptr, false, "Тарвелон", "Начало периода", "0"},
        {"uk", false, "Тарвелон", "Начало периода", "0"},
        // Neither step: the civil wording of the enterprise step stays, "Lang" is not written.
        {"2", false, "Расчет стажа работы", "Начало периода", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // A start writes the language back, so without clearing, the absent case would find the
        // value left by the case before it.
        settings.values.clear();
        if (c.stored)
            settings.values.insert("lang", c.stored);
        // The store has to be filled before this call, because the language is read while the
        // window loads.
        start();
        EXPECT_EQ(checked(ui::MenuItem::Ukraine), c.ukrainian);
        EXPECT_EQ(checked(ui::MenuItem::Russian), !c.ukrainian);
        EXPECT_EQ(caption(), QString::fromUtf8(c.title));
        EXPECT_EQ(shown(ui::Panel::StartHeading), QString::fromUtf8(c.label1));
        EXPECT_EQ(stored("Lang"), c.written);
    }
}

TEST_F(LanguageWindowTest, RussianAfterCivilGivesTheStandardTextsAndKeepsTheType) {
    start();
    form->controls().menuItem(ui::MenuItem::gragd)->trigger();
    // Makes sure the civil title is really in place, so that the next title can only come from the
    // language command.
    ASSERT_EQ(caption(), "Расчет стажа работы");
    form->controls().menuItem(ui::MenuItem::Russian)->trigger();
    EXPECT_EQ(caption(), "Тарвелон");
    EXPECT_EQ(shown(ui::Panel::TotalsHeading), "Итого выслуга лет -");
    EXPECT_EQ(shown(ui::Panel::CalendarHeading), "календарная");
    EXPECT_EQ(shown(ui::Panel::PreferentialHeading), "льготная");
    // Only the wording goes back to the standard one. The menu mark and the type held behind it
    // must both stay civil, or later steps would work with a type the user did not choose.
    EXPECT_TRUE(checked(ui::MenuItem::gragd));
    EXPECT_EQ(MainFormInternals::optionMarks(*form).enterpriseType(), model::EnterpriseType::Civil);
}

TEST_F(LanguageWindowTest, OtherTextsFollowTheLanguage) {
    settings.values.insert("lang", "1");
    start();
    // A screen reader gets the Cyrillic і, І and С where the captions show Latin letters.
    const auto name = [this](ui::Panel control) {
        return form->controls().panel(control)->accessibleName();
    };
    // Spoken names carry a row number counted from 1, so row 0 is spoken as 1 and marker 29 as 30.
    EXPECT_EQ(field(Field::StartDate, 0)->accessibleName(),
              QString::fromUtf16(u"Початок пер\u0456оду, рядок 1"));
    EXPECT_EQ(form->controls().noteMarker(29)->accessibleName(),
              QString::fromUtf16(u"Прим\u0456тка, рядок 30, немає тексту"));
    // Pairs a control with the name a screen reader gets, which may differ from the visible text
    // by some letters.
    struct Spoken {
        ui::Panel control;
        const char16_t* name;
    };
    // The name box has no caption of its own, so it is spoken with the words of its heading. The
    // totals join two headings into one name.
    for (const Spoken& c : {
             Spoken{ui::Panel::StartHeading, u"Початок пер\u0456оду"},
             Spoken{ui::Panel::ResultsHeading,
                    u"Всього (рок\u0456в, м\u0456сяц\u0456в, дн\u0456в)"},
             Spoken{ui::Panel::NameHeading, u"Пр\u0456звище, \u0406м'я, По батьков\u0456"},
             Spoken{ui::Panel::Name, u"Пр\u0456звище, \u0406м'я, По батьков\u0456"},
             Spoken{ui::Panel::PreferentialHeading, u"П\u0456льгова"},
             Spoken{ui::Panel::CalendarTotal, u"Всього календарна"},
             Spoken{ui::Panel::PreferentialTotal, u"Всього пільгова"},
         })
        EXPECT_EQ(name(c.control), QString::fromUtf16(c.name)) << c.control;
    // The visible heading keeps its Latin i, written here as an escape to set it apart from the
    // Cyrillic letter expected in the spoken name above.
    EXPECT_EQ(shown(ui::Panel::StartHeading), QString::fromUtf16(u"Початок пер\u0069оду"));
    // Imitates the title of a window with a file open. A new calculation must drop the path and
    // leave the bare title in the current language.
    form->setWindowTitle("Тарвелин /tmp/a.pzm");
    form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
    EXPECT_EQ(caption(), "Тарвелин");
    form->controls().menuItem(ui::MenuItem::Russian)->trigger();
    // The same controls are read again after the switch, which shows that spoken names are renewed
    // along with the captions and not just set at the start.
    EXPECT_EQ(field(Field::PreferentialResult, 4)->accessibleName(), "Льготный, строка 5");
    EXPECT_EQ(name(ui::Panel::StartHeading), "Начало периода");
    EXPECT_EQ(name(ui::Panel::PreferentialTotal), "Итого льготная");
}

} // namespace
