#include "files/RecoveryFormat.h"
#include "support/MainFormInternals.h"
#include "support/WindowFixture.h"
#include "ui/window/OptionMarks.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <utility>

using model::Field;
using Answer = ui::Dialogs::RestoreAnswer;

namespace {

class RecoveryWindowTest : public WindowFixture {
protected:
    QString folder() const { return dir.filePath("state"); }

    QLabel* panelLine() const {
        return static_cast<QLabel*>(form->controls().panel(ui::Panel::RecoveryWarning));
    }

    // A copy left by a program that ended: no lock of a running one beside it.
    QString leave(const files::RecoveryContent& content) {
        QDir().mkpath(folder());
        const QString path = folder() + QStringLiteral("/left.recovery");
        QFile file(path);
        const std::string bytes = files::encodeRecoveryFile(content);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
        return path;
    }

    static std::optional<files::RecoveryContent> onDisk(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return files::decodeRecoveryFile(file.readAll().toStdString());
    }

    QTemporaryDir dir;
};

// Waits, with a deadline, for what the writer's thread does.
template <class Condition> bool eventually(Condition condition) {
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Interval entry with its typed intervals, the name, a note and the file it
// belonged to: shown as it was, unsaved, and kept on in the same file.
TEST_F(RecoveryWindowTest, RestoresIntervalEntryLinkedToItsFile) {
    files::RecoveryContent left;
    left.employeeName = u"Сидоров";
    left.inputMode = model::InputMode::Interval;
    left.filePath = dir.filePath("sidorov.pzm");
    left.writtenAt = QDateTime(QDate(2026, 12, 18), QTime(17, 5)).toMSecsSinceEpoch();
    left.rows[0] = {u"01.01.2000", u"01.07.2000", u"1", u"Завод\r\nинженер", u"05-00-00"};
    left.rows[1] = {u"", u"", u"", u"", u"03-06-20"};
    const QString path = leave(left);

    form->keepRecoveryIn(folder());
    dialogs.restoreAnswers = {Answer::Restore};
    form->offerLeftWork();

    EXPECT_EQ(
        dialogs.restoreQuestions,
        QStringList{"Найден несохраненный расчет от 18.12.2026 17:05 (Сидоров). Восстановить?"});
    EXPECT_EQ(MainFormInternals::optionMarks(*form).options().inputMode,
              model::InputMode::Interval);
    EXPECT_EQ(form->sheet().employeeName(), u"Сидоров");
    EXPECT_EQ(form->sheet().row(0).note, u"Завод\r\nинженер");
    EXPECT_EQ(form->sheet().row(0).calendarResult, u"00-06-00");
    EXPECT_EQ(field(Field::PreferentialResult, 0)->text(), "05-00-00");
    EXPECT_EQ(field(Field::PreferentialResult, 1)->text(), "03-06-20");
    EXPECT_EQ(form->sheet().preferentialTotal(),
              model::Text(u"08 лет           06 месяцев  20 дней"));
    EXPECT_EQ(caption(), "Тарвелон " + left.filePath + "*");
    // The copy on disk is the restored program's own from now on.
    EXPECT_TRUE(
        eventually([&] { return onDisk(path) && onDisk(path)->writtenAt > left.writtenAt; }));
    EXPECT_EQ(onDisk(path)->rows, left.rows);
}

TEST_F(RecoveryWindowTest, WithoutAnythingLeftNothingIsAsked) {
    form->keepRecoveryIn(folder());
    form->offerLeftWork();
    EXPECT_TRUE(dialogs.restoreQuestions.isEmpty());
    EXPECT_TRUE(dialogs.recoveriesBroken.isEmpty());
}

// A folder that cannot be made: told in the panel line, in the language in
// force, and gone once a copy can be kept again; work goes on meanwhile.
TEST_F(RecoveryWindowTest, ACopyThatCannotBeKeptIsToldInThePanelLine) {
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    form->keepRecoveryIn(folder() + QStringLiteral("/app"));
    EXPECT_TRUE(panelLine()->isHidden());
    typePeriod(0, "01.01.2000", "01.07.2000");
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "00-06-00");
    EXPECT_FALSE(panelLine()->isHidden());
    EXPECT_EQ(panelLine()->text(),
              "Не удается сохранить копию для восстановления: папка не найдена");
    EXPECT_EQ(panelLine()->accessibleName(), panelLine()->text());

    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    EXPECT_EQ(panelLine()->text(), "Не вдається зберегти копію для відновлення: папка не найдена");

    ASSERT_TRUE(QFile::remove(folder()));
    typePeriod(1, "01.01.2001", "01.07.2001");
    EXPECT_TRUE(panelLine()->isHidden());
    EXPECT_TRUE(eventually([this] {
        return QDir(folder() + QStringLiteral("/app")).entryList({"*.recovery"}).size() == 1;
    }));
}

// What a save, an open or New leaves nothing to lose: the copy goes.
TEST_F(RecoveryWindowTest, TheCopyGoesWhenNothingIsLeftToLose) {
    form->keepRecoveryIn(folder());
    const auto copies = [this] { return QDir(folder()).entryList({"*.recovery"}).size(); };
    typePeriod(0, "01.01.2000", "01.07.2000");
    EXPECT_TRUE(eventually([&] { return copies() == 1; }));
    dialogs.paths = {dir.filePath("a.pzm")};
    form->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
    EXPECT_TRUE(eventually([&] { return copies() == 0; }));

    typePeriod(1, "01.01.2001", "01.07.2001");
    EXPECT_TRUE(eventually([&] { return copies() == 1; }));
    dialogs.paths = {dir.filePath("a.pzm")};
    form->controls().menuItem(ui::MenuItem::OpenFile)->trigger();
    EXPECT_TRUE(eventually([&] { return copies() == 0; }));

    typePeriod(1, "01.01.2001", "01.07.2001");
    EXPECT_TRUE(eventually([&] { return copies() == 1; }));
    form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
    EXPECT_TRUE(eventually([&] { return copies() == 0; }));
}

} // namespace
