#include "FileFixture.h"
#include "PrivateTmpfs.h"
#include "support/ActingAs.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <cstddef>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using files::FileProblem;
using model::Field;
using model::Worksheet;

namespace {

// Every failed save must leave what was on disk as it was.
class SaveFailure : public FileFixture {
protected:
    SaveFailure() { sheet_.setText(Field::EmployeeName, u"Сидоров"); }

    QStringList folderEntries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    const std::string oldBytes_ = "\"old file\"\r\n";
    Worksheet sheet_;
};

TEST_F(SaveFailure, AMissingFolderIsReportedAndNothingIsCreated) {
    EXPECT_EQ(files::writeWorksheetFile(pathOf("missing/sheet.pzm"), sheet_).problem(),
              FileProblem::FolderMissing);
    EXPECT_TRUE(folderEntries(dir_.path()).isEmpty());
}

TEST_F(SaveFailure, AFileInPlaceOfTheFolderIsLeftAsItWas) {
    put(pathOf("plain"), oldBytes_);
    EXPECT_EQ(files::writeWorksheetFile(pathOf("plain/sheet.pzm"), sheet_).problem(),
              FileProblem::FolderMissing);
    EXPECT_EQ(bytesOf(pathOf("plain")), oldBytes_);
}

TEST_F(SaveFailure, AFolderInPlaceOfTheFileIsLeftAsItWas) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sheet.pzm"));
    put(pathOf("sheet.pzm/inside"), oldBytes_);
    EXPECT_EQ(files::writeWorksheetFile(pathOf("sheet.pzm"), sheet_).problem(),
              FileProblem::NotAFile);
    EXPECT_EQ(bytesOf(pathOf("sheet.pzm/inside")), oldBytes_);
    EXPECT_EQ(folderEntries(dir_.path()), QStringList{"sheet.pzm"});
}

TEST_F(SaveFailure, ACharacterTheFileCannotHoldWritesNothing) {
    const QString path = pathOf("sheet.pzm");
    put(path, oldBytes_);
    sheet_.setText(Field::Note, 4, u"Müller");
    EXPECT_EQ(files::writeWorksheetFile(path, sheet_).problem(), FileProblem::UnsavableCharacters);
    EXPECT_EQ(bytesOf(path), oldBytes_);
    EXPECT_FALSE(files::writeWorksheetFile(pathOf("new.pzm"), sheet_));
    EXPECT_FALSE(QFile::exists(pathOf("new.pzm")));
}

TEST_F(SaveFailure, AReadOnlyFolderKeepsItsFile) {
    const QString folder = pathOf("locked");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
    const QString path = folder + "/sheet.pzm";
    put(path, oldBytes_);
    // The file itself may be written, so only the folder stands in the way.
    const auto setMode = [](const QString& p, int mode) {
        std::filesystem::permissions(p.toStdString(), std::filesystem::perms(mode));
    };
    setMode(path, 0666);
    setMode(folder, 0555);
    setMode(dir_.path(), 0755);
    std::optional<FileProblem> problem;
    {
        // Root writes into any folder, so there the save runs as the user nobody.
        ActingAs clerk(ActingAs::nobody, ActingAs::nobody);
        if (geteuid() == 0)
            GTEST_SKIP() << "running as root and cannot switch to another user";
        problem = files::writeWorksheetFile(path, sheet_).problem();
    }
    setMode(folder, 0755);
    EXPECT_EQ(problem, FileProblem::NoPermission);
    EXPECT_EQ(bytesOf(path), oldBytes_);
    EXPECT_EQ(folderEntries(folder), QStringList{"sheet.pzm"});
}

// What becomes of a save at its first sync: the disk cannot keep what it was
// given, or the program is killed there, its temporary file written whole.
enum class AtSync { FailWithEio, KillTheProcess };

// Runs body in a child process whose fsync and fdatasync meet the fault.
std::string atSync(AtSync fault, const std::function<std::string()>& body) {
    return inChildProcess([&]() -> std::string {
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 2, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_RET | BPF_K, fault == AtSync::FailWithEio ? SECCOMP_RET_ERRNO | EIO
                                                                   : SECCOMP_RET_KILL_PROCESS),
        };
        const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
            return "no filter";
        return body();
    });
}

// A save that the disk could not sync must not take the old file's place: after
// a crash the new name could hold nothing.
TEST_F(SaveFailure, AFailedSyncKeepsTheOldFile) {
    const QString path = pathOf("sheet.pzm");
    put(path, oldBytes_);
    const std::string report = atSync(AtSync::FailWithEio, [&] {
        const files::FileOutcome saved = files::writeWorksheetFile(path, sheet_);
        return std::string(saved ? "saved" : "refused") +
               (bytesOf(path) == oldBytes_ ? ", old file kept" : ", old file changed") +
               ", entries: " + folderEntries(dir_.path()).join(' ').toStdString();
    });
    EXPECT_EQ(report, "refused, old file kept, entries: sheet.pzm");
}

// A save killed before it could put its file in place leaves the temporary
// file; once that is older than any running save's, the next save removes it.
TEST_F(SaveFailure, TheTemporaryOfAKilledSaveGoesWithTheNextSave) {
    const QString path = pathOf("sheet.pzm");
    put(path, oldBytes_);
    EXPECT_EQ(atSync(AtSync::KillTheProcess,
                     [&] { return files::writeWorksheetFile(path, sheet_) ? "saved" : "refused"; }),
              "child failed");
    EXPECT_EQ(bytesOf(path), oldBytes_);
    const QStringList left = folderEntries(dir_.path());
    ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
    const QString temporary = pathOf(left.at(left.at(0) == "sheet.pzm" ? 1 : 0));
    const time_t then = std::time(nullptr) - 120;
    const timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(temporary).constData(), times, 0), 0);

    ASSERT_TRUE(files::writeWorksheetFile(path, sheet_));
    EXPECT_EQ(folderEntries(dir_.path()), QStringList{"sheet.pzm"});
}

// The disk gives out on the second save of a worksheet: a file size limit of a
// few hundred bytes, or a real tiny filesystem filled up. A small worksheet
// stays in the write buffer until the end, a large one does not.
enum class DiskFault { FileSizeLimit, FullFilesystem };

struct FullDiskCase {
    const char* name;
    DiskFault fault;
    std::size_t noteLength;
    const char* expected;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.name;
}

std::string problemName(files::FileProblem problem) {
    switch (problem) {
    case files::FileProblem::SizeLimit:
        return "size limit";
    case files::FileProblem::NoSpace:
        return "no space";
    default:
        return "problem " + std::to_string(static_cast<int>(problem));
    }
}

class FullDisk : public SaveFailure, public testing::WithParamInterface<FullDiskCase> {
protected:
    // Saves once, lets the disk fail, saves a changed worksheet again; tells
    // what the second save did and left.
    std::string saveAgain(const QString& folder) {
        const QString path = folder + "/sheet.pzm";
        sheet_.setText(Field::Note, 0, model::Text(GetParam().noteLength, u'я'));
        if (!files::writeWorksheetFile(path, sheet_))
            return "first save failed";
        const std::string before = bytesOf(path);
        sheet_.setText(Field::EmployeeName, u"Петров");
        files::FileOutcome written;
        if (GetParam().fault == DiskFault::FileSizeLimit) {
            FileSizeLimit limit(300);
            if (!limit.set())
                return "no limit";
            written = files::writeWorksheetFile(path, sheet_);
        } else {
            fillUp(folder + "/filler");
            written = files::writeWorksheetFile(path, sheet_);
            QFile::remove(folder + "/filler");
        }
        return (written ? "saved" : "refused: " + problemName(*written.problem())) +
               (bytesOf(path) == before ? ", old file kept" : ", old file changed") +
               ", entries: " + folderEntries(folder).join(' ').toStdString();
    }

    static void fillUp(const QString& path) {
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
};

TEST_P(FullDisk, TheSecondSaveIsRefusedAndTheFirstFileKept) {
    std::optional<std::string> report;
    if (GetParam().fault == DiskFault::FileSizeLimit)
        report = saveAgain(dir_.path());
    else
        report = inPrivateTmpfs(dir_.path(), 256 * 1024, [&] { return saveAgain(dir_.path()); });
    if (!report)
        GTEST_SKIP() << "a filesystem of the tests' own needs root";
    EXPECT_EQ(*report, std::string(GetParam().expected) + ", old file kept, entries: sheet.pzm");
}

INSTANTIATE_TEST_SUITE_P(
    SmallAndLargeWorksheets, FullDisk,
    testing::Values(
        FullDiskCase{"SmallUnderSizeLimit", DiskFault::FileSizeLimit, 10, "refused: size limit"},
        FullDiskCase{"LargeUnderSizeLimit", DiskFault::FileSizeLimit, 100000,
                     "refused: size limit"},
        FullDiskCase{"SmallOnFullFilesystem", DiskFault::FullFilesystem, 10, "refused: no space"},
        FullDiskCase{"LargeOnFullFilesystem", DiskFault::FullFilesystem, 100000,
                     "refused: no space"}),
    [](const testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

} // namespace
