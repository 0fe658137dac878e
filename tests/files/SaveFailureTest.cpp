#include "FileFixture.h"

#include <QDir>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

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
    EXPECT_FALSE(files::writeWorksheetFile(pathOf("missing/sheet.pzm"), sheet_));
    EXPECT_TRUE(folderEntries(dir_.path()).isEmpty());
}

TEST_F(SaveFailure, AFileInPlaceOfTheFolderIsLeftAsItWas) {
    put(pathOf("plain"), oldBytes_);
    EXPECT_FALSE(files::writeWorksheetFile(pathOf("plain/sheet.pzm"), sheet_));
    EXPECT_EQ(bytesOf(pathOf("plain")), oldBytes_);
}

TEST_F(SaveFailure, AFolderInPlaceOfTheFileIsLeftAsItWas) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sheet.pzm"));
    put(pathOf("sheet.pzm/inside"), oldBytes_);
    EXPECT_FALSE(files::writeWorksheetFile(pathOf("sheet.pzm"), sheet_));
    EXPECT_EQ(bytesOf(pathOf("sheet.pzm/inside")), oldBytes_);
    EXPECT_EQ(folderEntries(dir_.path()), QStringList{"sheet.pzm"});
}

TEST_F(SaveFailure, ACharacterTheFileCannotHoldWritesNothing) {
    const QString path = pathOf("sheet.pzm");
    put(path, oldBytes_);
    sheet_.setText(Field::Note, 4, u"Müller");
    EXPECT_FALSE(files::writeWorksheetFile(path, sheet_));
    EXPECT_EQ(bytesOf(path), oldBytes_);
    EXPECT_FALSE(files::writeWorksheetFile(pathOf("new.pzm"), sheet_));
    EXPECT_FALSE(QFile::exists(pathOf("new.pzm")));
}

// Root writes into any folder, so there the save runs as the user nobody.
class NotRoot {
public:
    NotRoot() : switched_(geteuid() == 0 && seteuid(nobody) == 0) {}
    ~NotRoot() {
        if (switched_ && seteuid(0) != 0)
            std::abort();
    }
    NotRoot(const NotRoot&) = delete;
    NotRoot& operator=(const NotRoot&) = delete;

    bool ok() const { return geteuid() != 0; }

private:
    static constexpr uid_t nobody = 65534;
    bool switched_;
};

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
    bool written = true;
    {
        NotRoot notRoot;
        if (!notRoot.ok())
            GTEST_SKIP() << "running as root and cannot switch to another user";
        written = files::writeWorksheetFile(path, sheet_);
    }
    setMode(folder, 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(path), oldBytes_);
    EXPECT_EQ(folderEntries(folder), QStringList{"sheet.pzm"});
}

// A file size limit makes the write fail halfway, as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool set() const { return set_; }

private:
    rlimit old_{};
    void (*oldSignal_)(int);
    bool set_ = false;
};

TEST_F(SaveFailure, AWriteFailingHalfwayKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const QString path = pathOf("sheet.pzm");
    put(path, oldBytes_);
    sheet_.setText(Field::Note, 0, model::Text(100000, u'я'));
    bool written = true;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.set());
        written = files::writeWorksheetFile(path, sheet_);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(path), oldBytes_);
    EXPECT_EQ(folderEntries(dir_.path()), QStringList{"sheet.pzm"});
}

} // namespace
