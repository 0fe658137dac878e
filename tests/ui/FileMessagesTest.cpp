#include "ui/FileMessages.h"

#include "ui/PrintMessages.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(FileMessages, EveryProblemHasItsOwnReason) {
    QStringList seen;
    for (int i = 0; i <= static_cast<int>(files::FileProblem::Other); ++i) {
        const QString message = ui::cannotSaveMessage(static_cast<files::FileProblem>(i));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Сохранение не возможно: ")));
        EXPECT_GT(message.size(), QStringLiteral("Сохранение не возможно: ").size()) << i;
        EXPECT_FALSE(seen.contains(message)) << message.toStdString();
        seen << message;
    }
    EXPECT_EQ(ui::cannotSaveMessage(files::FileProblem::NoSpace),
              QStringLiteral("Сохранение не возможно: на диске нет свободного места"));
}

TEST(FileMessages, OnlyAMissingFileIsCalledNotFound) {
    EXPECT_EQ(ui::cannotOpenMessage(files::FileProblem::NotFound),
              QStringLiteral("Файл не найден"));
    EXPECT_EQ(ui::cannotOpenMessage(files::FileProblem::NoPermission),
              QStringLiteral("Файл не может быть прочитан: нет прав доступа к файлу или папке"));
    EXPECT_EQ(ui::cannotOpenMessage(files::FileProblem::TooLarge),
              QStringLiteral("Файл не может быть прочитан: файл слишком велик для файла расчета"));
}

TEST(PrintMessages, EveryPrintProblemHasItsOwnReason) {
    QStringList seen;
    for (int i = 0; i <= static_cast<int>(ui::PrintProblem::Failed); ++i) {
        const QString message = ui::cannotPrintMessage(static_cast<ui::PrintProblem>(i));
        EXPECT_GT(message.size(), QStringLiteral("Печать не возможна: ").size()) << i;
        EXPECT_FALSE(seen.contains(message)) << message.toStdString();
        seen << message;
    }
}

} // namespace
