/*
 * Checks the wording of the messages about files, settings and printing by calling the functions
 * that build them, with no window involved. Two tests walk a whole enumeration to show that each
 * problem has a distinct reason. The others compare complete texts for chosen problems, paths,
 * characters and languages.
 */
#include "ui/dialogs/FileMessages.h"

#include "ui/print/PrintMessages.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(FileMessages, EveryProblemHasItsOwnReason) {
    QStringList seen;
    // The loop casts 0 up to Other to the enumeration, so the values must run without gaps and
    // Other must stay last. A problem added after it would not be checked.
    for (int i = 0; i <= static_cast<int>(files::FileProblem::Other); ++i) {
        const QString message =
            ui::cannotSaveMessage(static_cast<files::FileProblem>(i), model::UiLanguage::Russian);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Сохранение не возможно: ")));
        // A message no longer than the prefix would have no reason after it.
        EXPECT_GT(message.size(), QStringLiteral("Сохранение не возможно: ").size()) << i;
        // All the messages share the prefix, so two equal ones mean two problems with the same
        // reason.
        EXPECT_FALSE(seen.contains(message)) << message.toStdString();
        seen << message;
    }
    EXPECT_EQ(ui::cannotSaveMessage(files::FileProblem::NoSpace, model::UiLanguage::Russian),
              QStringLiteral("Сохранение не возможно: на диске нет свободного места"));
}

// The two other problems share a different opening, followed by their own reason, so a file that
// exists but cannot be read is not reported as absent.
TEST(FileMessages, OnlyAMissingFileIsCalledNotFound) {
    EXPECT_EQ(ui::cannotOpenMessage(files::FileProblem::NotFound),
              QStringLiteral("Файл не найден"));
    EXPECT_EQ(ui::cannotOpenMessage(files::FileProblem::NoPermission),
              QStringLiteral("Файл не может быть прочитан: нет прав доступа к файлу или папке"));
    EXPECT_EQ(ui::cannotOpenMessage(files::FileProblem::TooLarge),
              QStringLiteral("Файл не может быть прочитан: файл слишком велик для файла расчета"));
}

// The messages put a path or characters into their text; a path keeps its
// percent signs.
TEST(FileMessages, NameThePathOrTheCharactersInTheirText) {
    // The path contains %1 on purpose. Filling a template in several steps with QString::arg would
    // take it for a placeholder and put the next value inside the path. The KeptAside message is
    // the hardest case here, as it contains the path twice.
    const QString location = QStringLiteral("/home/kadry/%1 Тарвелон.ini");
    // Rows count from 0 here and from 1 in the message, so row 2 becomes "строка 3". The
    // employee's name belongs to no row, and its line mentions none. U+200F is invisible and is
    // given by its code alone, while the other two are also shown in quotes. U+1F600 does not fit
    // in one UTF-16 unit, so it must be handled as a whole code point.
    const std::vector<files::UnsavableCharacter> found{{U'\u200F', model::Field::Note, 2},
                                                       {U'😀', model::Field::EmployeeName, 0},
                                                       {U'€', model::Field::Coefficient, 0}};
    const std::pair<QString, QString> cases[] = {
        {ui::settingsProblemMessage(settings::SettingsProblem::KeptAside, location),
         "Файл настроек " + location + " поврежден; его копия сохранена как " + location +
             ".broken. Значения, которые не удалось прочитать, заменены значениями по "
             "умолчанию: проверьте тип предприятия и опции."},
        {ui::settingsProblemMessage(settings::SettingsProblem::CannotRead, location),
         "Файл настроек " + location +
             " не удается прочитать. Программа работает с настройками по умолчанию и не "
             "изменяет этот файл: проверьте тип предприятия и опции."},
        {ui::settingsProblemMessage(settings::SettingsProblem::CannotWrite, location),
         "Файл настроек " + location +
             " не удается записать: изменения настроек не сохранятся до следующего запуска."},
        {ui::replaceFileQuestion(location),
         "Файл " + location + " существует. Заменить новым файлом?"},
        {ui::replaceFileQuestion("/srv/shared/report.pzm", location),
         "Файл /srv/shared/report.pzm является ссылкой на " + location + ". Заменить?"},
        {ui::unsavableCharactersMessage(found),
         QStringLiteral("Сохранение не возможно: эти символы нельзя записать в файл:\n"
                        "строка 3, примечание: U+200F\n"
                        "фамилия, имя, отчество: U+1F600 «😀»\n"
                        "строка 1, коэффициент: U+20AC «€»")},
    };
    // Compared as UTF-8 strings, which Google Test prints readably when a case fails.
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message.toStdString(), expected.toStdString());
}

TEST(PrintMessages, EveryPrintProblemHasItsOwnReason) {
    QStringList seen;
    // As with the file problems, Failed has to remain the last value for the loop to reach them
    // all.
    for (int i = 0; i <= static_cast<int>(ui::PrintProblem::Failed); ++i) {
        const QString message =
            ui::cannotPrintMessage(static_cast<ui::PrintProblem>(i), model::UiLanguage::Russian);
        // The prefix is used for its length: a message has to be longer than it to have room for a
        // reason.
        EXPECT_GT(message.size(), QStringLiteral("Печать не возможна: ").size()) << i;
        EXPECT_FALSE(seen.contains(message)) << message.toStdString();
        seen << message;
    }
}

// A planted link and a silent print service are told in the interface
// language; the other file and print messages stay Russian in both.
TEST(FileMessages, TheLinkAndPrintServiceRefusalsSpeakTheInterfaceLanguage) {
    using files::FileProblem;
    using model::UiLanguage;
    using ui::PrintProblem;
    // ForeignLink and ServerUnreachable appear in both languages and must differ. NoSpace and
    // QueueStopped are asked for in Ukrainian and must still come out in Russian, so translating
    // all the messages would fail this test.
    const std::pair<QString, const char*> cases[] = {
        {ui::cannotSaveMessage(FileProblem::ForeignLink, UiLanguage::Russian),
         "Сохранение не возможно: ссылка принадлежит другому пользователю"},
        {ui::cannotSaveMessage(FileProblem::ForeignLink, UiLanguage::Ukrainian),
         "Збереження неможливе: посилання належить іншому користувачеві"},
        {ui::cannotSaveMessage(FileProblem::NoSpace, UiLanguage::Ukrainian),
         "Сохранение не возможно: на диске нет свободного места"},
        {ui::cannotPrintMessage(PrintProblem::ServerUnreachable, UiLanguage::Russian),
         "Печать не возможна: служба печати не отвечает"},
        {ui::cannotPrintMessage(PrintProblem::ServerUnreachable, UiLanguage::Ukrainian),
         "Друк неможливий: служба друку не відповідає"},
        {ui::cannotPrintMessage(PrintProblem::QueueStopped, UiLanguage::Ukrainian),
         "Печать не возможна: принтер остановлен"},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message.toStdString(), expected);
}

} // namespace
