#include "FileFixture.h"
#include "support/ActingAs.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

using model::Field;

namespace {

// What a save must keep of the file it replaces, beyond the content.
class SaveKeepsFile : public FileFixture {
protected:
    SaveKeepsFile() {
        sheet_.setText(Field::EmployeeName, u"Сидоров");
        chmod(dir_.path().toLocal8Bit().constData(), 0755);
    }

    static struct stat statOf(const QString& path) {
        struct stat s {};
        EXPECT_EQ(lstat(path.toLocal8Bit().constData(), &s), 0) << path.toStdString();
        return s;
    }

    bool save(const QString& path) {
        return static_cast<bool>(files::writeWorksheetFile(path, sheet_));
    }

    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    model::Worksheet sheet_;
};

constexpr uid_t owner = 61001;
constexpr uid_t member = 61002;
constexpr gid_t sharedGroup = 61000;

TEST_F(SaveKeepsFile, ASharedFileKeepsItsOwnerGroupAndPermissions) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving files to other users needs root";
    const QString path = pathOf("shared.pzm");
    ASSERT_TRUE(save(path));
    ASSERT_EQ(chown(path.toLocal8Bit().constData(), owner, sharedGroup), 0);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0664), 0);
    ASSERT_EQ(chown(dir_.path().toLocal8Bit().constData(), 0, sharedGroup), 0);
    ASSERT_EQ(chmod(dir_.path().toLocal8Bit().constData(), 0775), 0);

    // Root may give the file back to its owner.
    sheet_.setText(Field::EmployeeName, u"Петров");
    ASSERT_TRUE(save(path));
    EXPECT_EQ(statOf(path).st_uid, owner);
    EXPECT_EQ(statOf(path).st_gid, sharedGroup);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0664u);

    // Another member of the group may not, but the group and its right to write stay.
    sheet_.setText(Field::EmployeeName, u"Иванов");
    bool saved = false;
    {
        ActingAs other(member, sharedGroup);
        ASSERT_TRUE(other.switched());
        saved = save(path);
    }
    EXPECT_TRUE(saved);
    EXPECT_EQ(statOf(path).st_gid, sharedGroup);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0664u);
    EXPECT_EQ(bytesOf(path).substr(0, 8), "\"\xC8\xE2\xE0\xED\xEE\xE2\"");
    EXPECT_EQ(entries(), QStringList{"shared.pzm"});
}

TEST_F(SaveKeepsFile, ANameOfTheLongestLengthSavesAgainAndAgain) {
    // 125 two-byte letters and "x.pzm": 255 bytes, the longest name there is.
    QString name;
    for (int i = 0; i < 125; ++i)
        name += QChar(u'я');
    name += "x.pzm";
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    const QString path = pathOf(name);
    for (const char16_t* employee : {u"Сидоров", u"Петров", u"Иванов"}) {
        sheet_.setText(Field::EmployeeName, employee);
        EXPECT_TRUE(save(path));
    }
    EXPECT_EQ(bytesOf(path).substr(0, 8), "\"\xC8\xE2\xE0\xED\xEE\xE2\"");
    EXPECT_EQ(entries(), QStringList{name});
}

TEST_F(SaveKeepsFile, ALinkIsSavedThrough) {
    const QString target = pathOf("target.pzm");
    ASSERT_TRUE(save(target));
    ASSERT_TRUE(QFile::link(target, pathOf("link.pzm")));
    sheet_.setText(Field::EmployeeName, u"Петров");
    ASSERT_TRUE(save(pathOf("link.pzm")));
    EXPECT_TRUE(S_ISLNK(statOf(pathOf("link.pzm")).st_mode));
    EXPECT_EQ(bytesOf(target), bytesOf(pathOf("link.pzm")));
    EXPECT_EQ(bytesOf(target).substr(0, 8), "\"\xCF\xE5\xF2\xF0\xEE\xE2\"");
}

TEST_F(SaveKeepsFile, AReadOnlyFileIsNotReplaced) {
    const QString path = pathOf("locked.pzm");
    ASSERT_TRUE(save(path));
    const std::string before = bytesOf(path);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0444), 0);
    sheet_.setText(Field::EmployeeName, u"Петров");
    // Root may write any file, so there the save runs as the file's owner,
    // in a folder open to all: only the file's own permissions stand in the way.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.toLocal8Bit().constData(), member, member), 0);
        ASSERT_EQ(chmod(dir_.path().toLocal8Bit().constData(), 0777), 0);
    }
    bool saved = true;
    {
        ActingAs fileOwner(member, member);
        saved = save(path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(entries(), QStringList{"locked.pzm"});
}

} // namespace
