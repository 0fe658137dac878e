// The save and the open through the Windows calls, on real files: what
// another program's handle, an attribute, a device or a full disk does.
#include "FileFixture.h"
#include "files/RecoveryFiles.h"
#include "files/WindowsPath.h"

#include <QDir>
#include <windows.h>

using files::FileProblem;
using model::Field;
using model::Worksheet;

namespace {

// Gives each test a worksheet with a name in it and the bytes of an older file, so that a refused
// save can be told from a done one by what the file holds afterwards.
class WindowsFiles : public FileFixture {
protected:
    WindowsFiles() { sheet_.setText(Field::EmployeeName, u"Сидоров"); }

    static std::wstring wide(const QString& path) {
        return QDir::toNativeSeparators(path).toStdWString();
    }
    // Gives the problem the read reports, or nullopt when it gives content, so a file that opens
    // fails a comparison with any problem.
    static std::optional<FileProblem> openProblem(const QString& path) {
        const auto read = files::readWorksheetFile(path);
        if (const auto* problem = std::get_if<FileProblem>(&read))
            return *problem;
        return std::nullopt;
    }
    // Hidden entries count too, so a helper file left behind by a refused save would show.
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    const std::string oldBytes_ = "\"old file\"\r\n";
    Worksheet sheet_;
};

TEST_F(WindowsFiles, AFileAnotherProgramHoldsIsBusyAndKept) {
    const QString path = pathOf("sheet.pzm");
    put(path, oldBytes_);
    // As a word processor holds its document: no sharing at all.
    const HANDLE held = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(files::writeWorksheetFile(path, sheet_).problem(), FileProblem::Busy);
    EXPECT_EQ(openProblem(path), FileProblem::Busy);
    // The handle shares nothing, so the bytes can be read only once it is closed.
    CloseHandle(held);
    EXPECT_EQ(bytesOf(path), oldBytes_);
    EXPECT_EQ(entries(), QStringList{"sheet.pzm"});
}

TEST_F(WindowsFiles, AReadOnlyFileIsNotReplaced) {
    const QString path = pathOf("sheet.pzm");
    put(path, oldBytes_);
    ASSERT_TRUE(SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(files::writeWorksheetFile(path, sheet_).problem(), FileProblem::NoPermission);
    EXPECT_EQ(bytesOf(path), oldBytes_);
    EXPECT_EQ(entries(), QStringList{"sheet.pzm"});
    // Windows refuses to delete a read-only file, so the attribute is taken off to let the test's
    // folder be removed.
    SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WindowsFiles, FoldersAndDevicesAreNotFilesAndNothingWaits) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.pzm"));
    EXPECT_EQ(files::writeWorksheetFile(pathOf("folder.pzm"), sheet_).problem(),
              FileProblem::NotAFile);
    EXPECT_EQ(openProblem(pathOf("folder.pzm")), FileProblem::NotAFile);
    // In the device namespace this path opens the null device, which is no file on a disk.
    EXPECT_EQ(openProblem(QStringLiteral("\\\\.\\NUL")), FileProblem::NotAFile);
    EXPECT_EQ(entries(), QStringList{"folder.pzm"});
}

// With the folder in place and no such file the answer is NotFound; with the folder itself absent
// it is FolderMissing, for a save too, which must not create it.
TEST_F(WindowsFiles, AMissingFileOrFolderIsToldApart) {
    EXPECT_EQ(openProblem(pathOf("none.pzm")), FileProblem::NotFound);
    EXPECT_EQ(openProblem(pathOf("none/sheet.pzm")), FileProblem::FolderMissing);
    EXPECT_EQ(files::writeWorksheetFile(pathOf("none/sheet.pzm"), sheet_).problem(),
              FileProblem::FolderMissing);
    EXPECT_TRUE(entries().isEmpty());
}

// Wide calls throughout: Cyrillic names, and a path past MAX_PATH (260).
TEST_F(WindowsFiles, CyrillicNamesInALongPathSaveAndOpenAgain) {
    QString folder = dir_.path();
    for (int i = 0; i < 6; ++i) {
        folder += QStringLiteral("/Отдел кадров, личные дела сотрудников %1").arg(i);
        // By default CreateDirectoryW takes a plain path only below 248 characters, so the deeper
        // folders need the form windowsPath gives.
        ASSERT_TRUE(CreateDirectoryW(files::windowsPath(folder).c_str(), nullptr));
    }
    const QString path = folder + QStringLiteral("/Сидоров Пётр Ильич.pzm");
    // Six folders of 40 characters each, slash included, and 23 for the file add 263 to the path
    // of the test's folder, past 260 wherever that is.
    ASSERT_GT(path.size(), 260);
    ASSERT_TRUE(files::writeWorksheetFile(path, sheet_));
    sheet_.setText(Field::EmployeeName, u"Петров");
    // The first save makes the file and this one replaces it, so both ways meet the long path.
    ASSERT_TRUE(files::writeWorksheetFile(path, sheet_));
    const auto read = files::readWorksheetFile(path);
    const auto* content = std::get_if<files::WorksheetFileContent>(&read);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->employeeName, u"Петров");
}

TEST_F(WindowsFiles, AFileLargerThanAnyWorksheetIsRefusedUnread) {
    const QString path = pathOf("huge.pzm");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(static_cast<qint64>(files::maxWorksheetFileBytes) + 1));
    file.close();
    EXPECT_EQ(openProblem(path), FileProblem::TooLarge);
}

// A folder on a small disk of the test run's own (under Wine, a tmpfs given a
// drive letter), where Windows reports ERROR_DISK_FULL.
TEST_F(WindowsFiles, OnAFullDiskTheSaveIsRefusedAndTheFirstFileKept) {
    const QString disk = qEnvironmentVariable("SERVICELENGTH_SMALL_DISK");
    if (disk.isEmpty())
        GTEST_SKIP() << "SERVICELENGTH_SMALL_DISK names no small disk";
    const QString path = disk + QStringLiteral("/sheet.pzm");
    ASSERT_TRUE(files::writeWorksheetFile(path, sheet_));
    const std::string before = bytesOf(path);
    {
        QFile filler(disk + QStringLiteral("/filler"));
        // Without Qt's buffer each write goes to the disk at once and reports how much it took;
        // the loop ends on the first block that does not fit whole.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    // Each я is one byte in the code page, so the note alone needs 100000 bytes where not even
    // 4096 were left.
    sheet_.setText(Field::Note, 0, model::Text(100000, u'я'));
    EXPECT_EQ(files::writeWorksheetFile(path, sheet_).problem(), FileProblem::NoSpace);
    QFile::remove(disk + QStringLiteral("/filler"));
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pzm"});
    QFile::remove(path);
}

// Unsaved work stays on this machine, in the local application data that a
// roaming profile does not carry, not in a folder of the user's home.
TEST(WindowsRecoveryFolder, IsInTheLocalApplicationData) {
    // Both paths are brought to forward slashes and cleaned, so only a different folder fails the
    // comparison.
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    ASSERT_FALSE(local.isEmpty());
    EXPECT_EQ(QDir::cleanPath(files::recoveryFolder(QStringLiteral("app"))).toStdString(),
              QDir::cleanPath(local + QStringLiteral("/app")).toStdString());
}

} // namespace
