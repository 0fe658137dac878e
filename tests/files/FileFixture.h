#pragma once

#include "files/WorksheetFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

// A temporary folder, with helpers that put bytes on disk and take them back.
class FileFixture : public testing::Test {
protected:
    QString pathOf(const QString& name) const { return dir_.filePath(name); }

    static void put(const QString& path, std::string_view bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    static std::string bytesOf(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll().toStdString();
    }

    // What writeWorksheetFile puts on disk for sheet.
    std::string saved(const model::Worksheet& sheet) {
        const QString path = pathOf("saved.pzm");
        EXPECT_TRUE(files::writeWorksheetFile(path, sheet));
        return bytesOf(path);
    }

    // What readWorksheetFile makes of a file holding bytes.
    files::WorksheetFileContent opened(std::string_view bytes) {
        const QString path = pathOf("opened.pzm");
        put(path, bytes);
        const auto read = files::readWorksheetFile(path);
        const auto* content = std::get_if<files::WorksheetFileContent>(&read);
        EXPECT_NE(content, nullptr);
        return content ? *content : files::WorksheetFileContent{};
    }

    QTemporaryDir dir_;
};
