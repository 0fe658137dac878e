/*
 * Saves worksheets beside things that other users or earlier saves have left, and checks both the
 * saved file and its surroundings. The tests arrange a folder under dir_ with system calls or
 * shell tools, call files::writeWorksheetFile, then compare bytes, modes, ACLs or folder entries.
 * Where a second user is needed, root prepares the files and gives them away by uid; without root
 * such a case is skipped or left out.
 */
#include "FileFixture.h"
#include "files/ReplaceFile.h"
#include "support/ActingAs.h"

#include <QDir>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using files::FileProblem;
using model::Field;

namespace {

constexpr uid_t planter = 61011;
constexpr uid_t saver = 61012;

// What the neighbours of a saved file may have done to it: other users, ACLs,
// extended attributes, saves killed halfway.
class SaveNeighbours : public FileFixture {
protected:
    SaveNeighbours() {
        sheet_.setText(Field::EmployeeName, u"Сидоров");
        // Others need the search bit here, or a save running as another user could not reach the
        // folders inside.
        chmod(dir_.path().toLocal8Bit().constData(), 0755);
    }

    static const char* local(const QString& path) {
        static QByteArray bytes;
        bytes = QFile::encodeName(path);
        return bytes.constData();
    }

    QStringList entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // A shell command's output, or nothing when it failed.
    static std::optional<std::string> run(const std::string& command) {
        std::string output;
        FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
        if (!pipe)
            return std::nullopt;
        char buffer[512];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        // A tool that is not installed yields nothing, just like one that failed. A command that
        // succeeds without printing, such as setfacl, yields an empty string, which still counts
        // as a result.
        return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
    }

    model::Worksheet sheet_;
};

struct PlantedLinkCase {
    const char* name;
    uid_t linkOwner;
    mode_t folderMode;
    bool followed;
};

void PrintTo(const PlantedLinkCase& c, std::ostream* out) {
    *out << c.name;
}

class PlantedLink : public SaveNeighbours, public testing::WithParamInterface<PlantedLinkCase> {};

// The saver's notes lie in a folder of their own; a link to them lies in a
// shared folder owned by root, where everyone may create files.
TEST_P(PlantedLink, IsFollowedOnlyWhereTheKernelWouldFollowIt) {
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs root";
    const QString victim = pathOf("victim");
    const QString shared = pathOf("shared");
    ASSERT_TRUE(QDir().mkdir(victim) && QDir().mkdir(shared));
    ASSERT_EQ(chown(local(victim), saver, saver), 0);
    ASSERT_EQ(chmod(local(victim), 0700), 0);
    ASSERT_EQ(chmod(local(shared), GetParam().folderMode), 0);
    const QString notes = victim + "/notes.txt";
    put(notes, "notes\n");
    ASSERT_EQ(chown(local(notes), saver, saver), 0);
    const QString link = shared + "/report.pzm";
    ASSERT_EQ(symlink(local(notes), local(link)), 0);
    // lchown changes the link itself; chown would follow it and change the owner of the notes.
    ASSERT_EQ(lchown(local(link), GetParam().linkOwner, GetParam().linkOwner), 0);

    std::optional<FileProblem> problem;
    std::variant<QString, FileProblem> target;
    {
        // Both calls run as the saver, because whether the link may be followed depends on who
        // follows it.
        ActingAs clerk(saver, saver);
        ASSERT_TRUE(clerk.switched());
        target = files::saveTargetOf(link);
        problem = files::writeWorksheetFile(link, sheet_).problem();
    }
    struct stat info {};
    ASSERT_EQ(lstat(local(link), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    if (GetParam().followed) {
        EXPECT_EQ(problem, std::nullopt);
        EXPECT_EQ(std::get<QString>(target), notes);
        EXPECT_EQ(bytesOf(notes).substr(0, 9), "\"\xD1\xE8\xE4\xEE\xF0\xEE\xE2\"");
    } else {
        EXPECT_EQ(problem, FileProblem::ForeignLink);
        EXPECT_EQ(std::get<FileProblem>(target), FileProblem::ForeignLink);
        EXPECT_EQ(bytesOf(notes), "notes\n");
    }
    EXPECT_EQ(entries(victim), QStringList{"notes.txt"});
}

// In a sticky folder open to everyone, the kernel follows a link only if its owner is the follower
// or the folder's owner. Under 01777 in root's folder, planter's link matches neither saver nor 0
// and is refused. Under 0777 the rule does not apply, so the same link is followed.
INSTANTIATE_TEST_SUITE_P(
    Owners, PlantedLink,
    testing::Values(PlantedLinkCase{"AnotherUsersInAStickyFolder", planter, 01777, false},
                    PlantedLinkCase{"TheSaversOwnInAStickyFolder", saver, 01777, true},
                    PlantedLinkCase{"TheFolderOwnersInAStickyFolder", 0, 01777, true},
                    PlantedLinkCase{"AnotherUsersInAFolderWithoutStickyBit", planter, 0777, true}),
    [](const testing::TestParamInfo<PlantedLinkCase>& info) {
        return std::string(info.param.name);
    });

// chmod 640, a user's ACL entry and a user attribute, as a clerk's colleague sets them.
TEST_F(SaveNeighbours, TheAclAndTheExtendedAttributesStayAndNoPermissionWidens) {
    const QString path = pathOf("shared.pzm");
    ASSERT_TRUE(files::writeWorksheetFile(path, sheet_));
    const std::string quoted = "'" + path.toStdString() + "'";
    // The group gets r-- here, and setfacl then raises the mask to rw- to cover the named user, so
    // stat shows 0660 afterwards. A save that copied only those mode bits would widen the group to
    // rw-.
    ASSERT_EQ(chmod(local(path), 0640), 0);
    if (!run("setfacl -m u:61013:rw " + quoted) ||
        !run("setfattr -n user.comment -v kadry " + quoted))
        GTEST_SKIP() << "this filesystem holds no ACLs or user attributes";
    const std::optional<std::string> aclBefore = run("getfacl -cp " + quoted);
    ASSERT_TRUE(aclBefore);
    ASSERT_NE(aclBefore->find("user:61013:rw-"), std::string::npos) << *aclBefore;

    sheet_.setText(Field::EmployeeName, u"Петров");
    ASSERT_TRUE(files::writeWorksheetFile(path, sheet_));
    EXPECT_EQ(run("getfacl -cp " + quoted), aclBefore);
    EXPECT_EQ(run("getfattr --only-values -n user.comment " + quoted), "kadry");
    struct stat info {};
    ASSERT_EQ(stat(local(path), &info), 0);
    // The group bits of a file with an ACL are its mask.
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    // This reads the ACL from before the save; the comparison above carries it over to the saved
    // file.
    EXPECT_NE(aclBefore->find("group::r--"), std::string::npos);
    EXPECT_EQ(entries(dir_.path()), QStringList{"shared.pzm"});
}

// The temporary files a killed save leaves: the saver's own, private and old
// ones go; a running save's, another file's and another user's stay.
TEST_F(SaveNeighbours, StaleTemporariesOfTheSameFileAreRemoved) {
    const QString path = pathOf("sheet.pzm");
    // The time is set last, because writing the bytes would make the file new again.
    const auto leave = [&](const QString& name, mode_t mode, time_t age) {
        put(pathOf(name), std::string(8192, 'x'));
        chmod(local(pathOf(name)), mode);
        const time_t then = std::time(nullptr) - age;
        const utimbuf times{then, then};
        utime(local(pathOf(name)), &times);
    };
    // The first two are removed: six characters after the name, mode 0600, at least 120 seconds
    // old. The others each differ from them in one point: age, mode, file name, suffix length or,
    // as root, owner.
    leave("sheet.pzm.a1B2c3", 0600, 3600);
    leave("sheet.pzm.Zz9Yy8", 0600, 120);
    leave("sheet.pzm.run123", 0600, 5);
    leave("sheet.pzm.shared", 0644, 3600);
    leave("other.pzm.a1B2c3", 0600, 3600);
    leave("sheet.pzm.toolong1", 0600, 3600);
    if (geteuid() == 0) {
        leave("sheet.pzm.others", 0600, 3600);
        ASSERT_EQ(chown(local(pathOf("sheet.pzm.others")), planter, planter), 0);
    }
    ASSERT_TRUE(files::writeWorksheetFile(path, sheet_));
    QStringList expected{"other.pzm.a1B2c3", "sheet.pzm", "sheet.pzm.run123", "sheet.pzm.shared",
                         "sheet.pzm.toolong1"};
    if (geteuid() == 0)
        expected << "sheet.pzm.others";
    // entryList returns sorted names, so the name appended for root must move from the end to
    // before sheet.pzm.run123.
    expected.sort();
    EXPECT_EQ(entries(dir_.path()), expected);
}

} // namespace
