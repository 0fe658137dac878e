#include "support/StartUpFixture.h"
#include "support/Utf8.h"
#include "ui/window/NoteMarker.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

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
    QString shown(const char* control) const {
        QWidget* w = form->controls().control(control);
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return static_cast<QAbstractButton*>(w)->text();
    }
    QString total(Field field) const { return form->controls().textBox(field)->toPlainText(); }
};

enum Kind { Title, Menu, Caption, Total, RowCaption, RowTooltip };

struct Expected {
    Kind kind;
    const char* name;
    const char16_t* russian;
    const char16_t* ukrainian;
};

// Latin i, I and C are plain ASCII here; the Cyrillic і and ї are escaped.
// clang-format off
const Expected captionTable[] = {
        {Title, "MainForm", u"Тарвелон", u"Тарвелин"},
        {Menu, "MyFile", u"&Файл", u"&Файл"},
        {Menu, "NewSchet", u"&Новый расчет", u"&Новий розрахунок"},
        {Menu, "SaveFile", u"&Сохранить данные", u"&Зберегти данi"},
        {Menu, "OpenFile", u"&Загрузить данные", u"З&авантажити данi"},
        {Menu, "Raschet", u"Выполнить &расчет", u"&Виконати розрахунок"},
        {Menu, "SelectArboiten", u"Настройки", u"Настройки"},
        {Menu, "Option1", u"Опции", u"Опцi\u0457"},
        {Menu, "tippredpr", u"Тип предприятия", u"Тип предприятия"},
        {Menu, "gragd", u"Гражданское учреждение", u"Гражданское учреждение"},
        {Menu, "Sila", u"Силовые структуры", u"Cиловi структури"},
        {Menu, "Monit", u"Разрешение монитора", u"Монiтор"},
        {Menu, "Monit600", u"Другое", u"Другое"},
        {Menu, "kof05", u"Считать 0.5 - коэф. учебы", u"Считать 0.5 - Коефiц. учебы"},
        {Menu, "dayout", u"День увольнения считать рабочим днем", u"День звiльнення вважати робочiм днем"},
        {Menu, "Shet2", u"Режимы расчета", u"Режими розрахунку"},
        {Menu, "SelPeriod", u"Вво&д периодов", u"Ведення перiодiв"},
        {Menu, "SelInterval", u"Ввод &интервалов", u"Ведення iнтервал\u0456в"},
        {Menu, "EditStr", u"Правка", u"Виправлення"},
        {Menu, "AddStr", u"&Добавить", u"&Додати"},
        {Menu, "DelStr", u"&Удалить", u"Вида&лити"},
        {Menu, "StartPrint", u"&Печать", u"&Друк"},
        {Menu, "MyHelp", u"Помощь", u"Допомога"},
        {Menu, "MyContestHelp", u"П&омощь", u"Допомога"},
        {Menu, "HelpOnline", u"Help Online", u"Help Online"},
        {Menu, "MyAbout", u"О про&грамме", u"О про&грамме"},
        {Menu, "Exit1", u"&Выход", u"Вихiд"},
        {Caption, "Label1", u"Начало периода", u"Початок перiоду"},
        {Caption, "Label2", u"Конец периода", u"Кiнець перiоду"},
        {Caption, "Label3", u"Коэфф.", u"Коеф."},
        {Caption, "Label4(0)", u"Итог (лет, месяцев, дней)", u"Всього (рокiв, мiсяцiв, дн\u0456в)"},
        {Caption, "Label7", u"Фамилия, Имя, Отчество", u"Прiзвище, Iм'я, По батьковi"},
        {Caption, "label6", u"Итого выслуга лет -", u"Всього вислуга рокiв -"},
        {Caption, "Label9(1)", u"льготная", u"Пiльгова"},
        {Caption, "Label9(0)", u"календарная", u"Календарна"},
        {Total, "Text7", u"00-00-00", u"00-00-00"},
        {Total, "Text8", u"00-00-00", u"00-00-00"},
        {Caption, "Command1", u"Вставить строку", u"Вставити рядок"},
        {Caption, "Command2", u"Удалить строку", u"Видалити рядок"},
        {Caption, "Command4", u"Печать", u"Друк"},
        {RowCaption, "Label5", u"Примечание", u"Примiтка"},
        {RowTooltip, "Text5", u"Календарный", u"Календарний"},
        {RowTooltip, "Text4", u"Льготный", u"П\u0456льговий"},
};
// clang-format on

TEST_F(LanguageWindowTest, EveryCaptionIsSetLetterForLetter) {
    start();
    for (auto [language, item] : {std::pair{model::UiLanguage::Ukrainian, "Ukraine"},
                                  std::pair{model::UiLanguage::Russian, "Russian"}}) {
        form->controls().menuItem(item)->trigger();
        const bool ukrainian = language == model::UiLanguage::Ukrainian;
        EXPECT_EQ(checked("Ukraine"), ukrainian);
        EXPECT_EQ(checked("Russian"), !ukrainian);
        EXPECT_EQ(stored("Lang"), ukrainian ? "1" : "0");
        for (const Expected& e : captionTable) {
            const QString want = QString::fromUtf16(ukrainian ? e.ukrainian : e.russian);
            const auto check = [&](const QString& got, int row = -1) {
                EXPECT_EQ(spelled(got), spelled(want)) << e.name << (row < 0 ? "" : " row ") << row;
            };
            switch (e.kind) {
            case Title:
                check(caption());
                break;
            case Menu:
                check(form->controls().menuItem(e.name)->text());
                break;
            case Caption:
                check(shown(e.name));
                break;
            case Total:
                check(form->controls()
                          .textBox(QStringLiteral("Text7") == e.name ? Field::CalendarTotal
                                                                     : Field::PreferentialTotal)
                          ->toPlainText());
                break;
            case RowCaption:
                for (int row = 0; row < model::Worksheet::rowCount; ++row)
                    check(form->controls().noteMarker(row)->text(), row);
                break;
            case RowTooltip:
                for (int row = 0; row < model::Worksheet::rowCount; ++row)
                    check(form->controls()
                              .control(QStringLiteral("%1(%2)").arg(e.name).arg(row))
                              ->toolTip(),
                          row);
                break;
            }
        }
        // Neither language touches these.
        EXPECT_EQ(form->controls().menuItem("Lang")->text(), "Язык");
        EXPECT_EQ(form->controls().menuItem("Russian")->text(), "Русский");
        EXPECT_EQ(form->controls().menuItem("Ukraine")->text(), "Украинский");
        EXPECT_EQ(form->controls().menuItem("monit640")->text(), "640*480");
        EXPECT_EQ(form->controls().menuItem("TekData")->text(), "Текущая дата");
        EXPECT_EQ(shown("Command3"), "19.12.2026");
    }
}

// The totals are what the report prints: after the switch they must still be
// the sum of the rows, in the new language. Before any total there is none
// to redo, and the placeholder stays.
TEST_F(LanguageWindowTest, SwitchingWritesTheTotalsOfTheRowsInTheNewLanguage) {
    start();
    form->controls().menuItem("Ukraine")->trigger();
    EXPECT_EQ(total(Field::PreferentialTotal), "00-00-00");
    EXPECT_FALSE(form->controls().control("Text7")->isVisible());

    typePeriod(0, "01.01.2000", "15.03.2001");
    field(Field::Coefficient, 0)->setFocus(Qt::MouseFocusReason);
    field(Field::Coefficient, 0)->selectAll();
    QTest::keyClicks(field(Field::Coefficient, 0), "2");
    dialogs.nextNote = u"Завод";
    form->controls().noteMarker(0)->onClick();
    const QColor marked = form->controls().noteMarker(0)->palette().color(QPalette::Window);
    const QColor unmarked = form->controls().noteMarker(1)->palette().color(QPalette::Window);
    ASSERT_NE(marked, unmarked);

    form->controls().menuItem("Russian")->trigger();
    EXPECT_EQ(utf8(form->sheet().calendarTotal()), "01 лет           02 месяцев  14 дней");
    EXPECT_EQ(utf8(form->sheet().preferentialTotal()), "02 лет           04 месяцев  28 дней");
    EXPECT_EQ(total(Field::CalendarTotal), "01 лет           02 месяцев  14 дней");
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-02-14");
    EXPECT_EQ(form->controls().noteMarker(0)->palette().color(QPalette::Window), marked);
    EXPECT_EQ(form->controls().noteMarker(1)->palette().color(QPalette::Window), unmarked);

    form->controls().menuItem("Ukraine")->trigger();
    EXPECT_EQ(spelled(total(Field::CalendarTotal)),
              spelled(QString::fromUtf16(u"01 рокiв         02 мiсяцiв  14 дн\u0456в")));
    EXPECT_EQ(spelled(total(Field::PreferentialTotal)),
              spelled(QString::fromUtf16(u"02 рокiв         04 мiсяцiв  28 дн\u0456в")));
}

TEST_F(LanguageWindowTest, StoredLanguageIsRestoredAtStart) {
    struct Case {
        const char* stored; // nullptr: absent
        bool ukrainian;
        const char* title;
        const char* label1;
        const char* written;
    };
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
        settings.values.clear();
        if (c.stored)
            settings.values.insert("lang", c.stored);
        start();
        EXPECT_EQ(checked("Ukraine"), c.ukrainian);
        EXPECT_EQ(checked("Russian"), !c.ukrainian);
        EXPECT_EQ(caption(), QString::fromUtf8(c.title));
        EXPECT_EQ(shown("Label1"), QString::fromUtf8(c.label1));
        EXPECT_EQ(stored("Lang"), c.written);
    }
}

TEST_F(LanguageWindowTest, RussianAfterCivilGivesTheStandardTextsAndKeepsTheType) {
    start();
    form->controls().menuItem("gragd")->trigger();
    ASSERT_EQ(caption(), "Расчет стажа работы");
    form->controls().menuItem("Russian")->trigger();
    EXPECT_EQ(caption(), "Тарвелон");
    EXPECT_EQ(shown("label6"), "Итого выслуга лет -");
    EXPECT_EQ(shown("Label9(0)"), "календарная");
    EXPECT_EQ(shown("Label9(1)"), "льготная");
    EXPECT_TRUE(checked("gragd"));
    EXPECT_EQ(form->optionMarks().enterpriseType(), model::EnterpriseType::Civil);
}

TEST_F(LanguageWindowTest, OtherTextsFollowTheLanguage) {
    settings.values.insert("lang", "1");
    start();
    // A screen reader gets the Cyrillic і, І and С where the captions show Latin letters.
    const auto name = [this](const char* control) {
        return form->controls().control(QString::fromLatin1(control))->accessibleName();
    };
    EXPECT_EQ(field(Field::StartDate, 0)->accessibleName(),
              QString::fromUtf16(u"Початок пер\u0456оду, рядок 1"));
    EXPECT_EQ(form->controls().noteMarker(29)->accessibleName(),
              QString::fromUtf16(u"Прим\u0456тка, рядок 30, немає тексту"));
    struct Spoken {
        const char* control;
        const char16_t* name;
    };
    for (const Spoken& c : {
             Spoken{"Label1", u"Початок пер\u0456оду"},
             Spoken{"Label4(0)", u"Всього (рок\u0456в, м\u0456сяц\u0456в, дн\u0456в)"},
             Spoken{"Label7", u"Пр\u0456звище, \u0406м'я, По батьков\u0456"},
             Spoken{"Text6", u"Пр\u0456звище, \u0406м'я, По батьков\u0456"},
             Spoken{"Label9(1)", u"П\u0456льгова"},
             Spoken{"Text7", u"Всього календарна"},
             Spoken{"Text8", u"Всього пільгова"},
         })
        EXPECT_EQ(name(c.control), QString::fromUtf16(c.name)) << c.control;
    EXPECT_EQ(shown("Label1"), QString::fromUtf16(u"Початок пер\u0069оду"));
    form->setWindowTitle("Тарвелин /tmp/a.pzm");
    form->controls().menuItem("NewSchet")->trigger();
    EXPECT_EQ(caption(), "Тарвелин");
    form->controls().menuItem("Russian")->trigger();
    EXPECT_EQ(field(Field::PreferentialResult, 4)->accessibleName(), "Льготный, строка 5");
    EXPECT_EQ(name("Label1"), "Начало периода");
    EXPECT_EQ(name("Text8"), "Итого льготная");
}

} // namespace
