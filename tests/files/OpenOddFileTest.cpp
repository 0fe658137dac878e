/*
 * Feeds readWorksheetFile a pipe, a device, oversized files and a locked one, and checks which
 * problem it reports. openInChild does the reading in a forked process and turns its exit code
 * into a word, which the tests compare with problem(). The fixture lets a child that is no longer
 * root into the temporary folder. Saving is held to a size limit too, checked in the test process
 * itself.
 */
#include "FileFixture.h"
#include "support/ActingAs.h"

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using files::FileProblem;

namespace {

// AddressSanitizer reserves terabytes of shadow memory up front, so an
// address-space limit would fail every allocation there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif
#else
constexpr bool underAddressSanitizer = false;
#endif

// Opens path in a child process that may not take more than 1 GB and is
// stopped after 10 seconds, so that a fault shows as a finding rather than
// freezing or exhausting the machine. Root drops to the user nobody first, as
// a clerk may not read every file.
std::string openInChild(const QString& path) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit memory{1u << 30, 1u << 30};
        if (!underAddressSanitizer)
            setrlimit(RLIMIT_AS, &memory);
        // The group goes first: once the user is dropped, the process may no longer change its
        // group.
        if (geteuid() == 0 && (setgid(ActingAs::nobody) != 0 || setuid(ActingAs::nobody) != 0))
            _exit(100);
        try {
            const auto read = files::readWorksheetFile(path);
            const auto* problem = std::get_if<FileProblem>(&read);
            // The exit code carries the answer: a problem's own number, 99 for opened, 98 for an
            // exception. The numbers of FileProblem must therefore stay clear of 98 to 100.
            _exit(problem ? static_cast<int>(*problem) : 99);
        } catch (...) {
            _exit(98);
        }
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // WNOHANG makes waitpid return 0 while the child runs, so the deadline is looked at about
    // every 10 milliseconds.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, so that no zombie stays behind.
            waitpid(child, &status, 0);
            return "blocked";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFSIGNALED(status))
        return "died of signal " + std::to_string(WTERMSIG(status));
    const int code = WEXITSTATUS(status);
    if (code == 98)
        return "threw";
    return code == 99 ? "opened" : "problem " + std::to_string(code);
}

std::string problem(FileProblem p) {
    return "problem " + std::to_string(static_cast<int>(p));
}

class OpenOddFile : public FileFixture {
protected:
    // QTemporaryDir opens its folder to the owner alone, but the child may run as the user nobody.
    OpenOddFile() { chmod(dir_.path().toLocal8Bit().constData(), 0755); }

    QString sparse(const char* name, off_t size) {
        const QString path = pathOf(name);
        put(path, "\"Иванов\"\r\n");
        // Lengthens the file with a hole that reads as zeros and takes next to no disk space.
        EXPECT_EQ(truncate(path.toLocal8Bit().constData(), size), 0);
        return path;
    }
};

TEST_F(OpenOddFile, OnlyRegularFilesOpenAndNothingBlocks) {
    // Opening a pipe that has no writer can block, and reading /dev/zero comes to no end.
    const QString fifo = pathOf("pipe.pzm");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0666), 0);
    EXPECT_EQ(openInChild(fifo), problem(FileProblem::NotAFile));
    EXPECT_EQ(openInChild("/dev/zero"), problem(FileProblem::NotAFile));
}

TEST_F(OpenOddFile, AFileLargerThanAnyWorksheetIsRefusedUnread) {
    // 2 GiB is twice the child's memory limit, so the size has to be judged before the content is
    // read.
    EXPECT_EQ(openInChild(sparse("huge.pzm", off_t{2} << 30)), problem(FileProblem::TooLarge));
    const auto bound = static_cast<off_t>(files::maxWorksheetFileBytes);
    EXPECT_EQ(openInChild(sparse("over.pzm", bound + 1)), problem(FileProblem::TooLarge));
    EXPECT_EQ(openInChild(sparse("largest.pzm", bound)), "opened");
}

TEST_F(OpenOddFile, AFileThatCannotBeReadIsNotCalledMissing) {
    const QString path = pathOf("locked.pzm");
    put(path, "\"Иванов\"\r\n");
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0), 0);
    // A user other than root may still have the right to read the file; root itself is dropped in
    // the child.
    if (geteuid() != 0 && access(path.toLocal8Bit().constData(), R_OK) == 0)
        GTEST_SKIP() << "this user reads files without read permission";
    EXPECT_EQ(openInChild(path), problem(FileProblem::NoPermission));
}

TEST_F(OpenOddFile, AWorksheetTooLargeToOpenIsNotSaved) {
    model::Worksheet sheet;
    // At one byte a letter the note alone reaches the limit, before anything the format adds.
    sheet.setText(model::Field::Note, 0, model::Text(files::maxWorksheetFileBytes, u'я'));
    EXPECT_EQ(files::writeWorksheetFile(pathOf("big.pzm"), sheet).problem(), FileProblem::TooLarge);
    EXPECT_FALSE(QFile::exists(pathOf("big.pzm")));
}

} // namespace
