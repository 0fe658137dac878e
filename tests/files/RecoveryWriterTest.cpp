/*
 * Runs RecoveryWriter on a real folder and looks at what is on disk while it works, after it ends
 * and after it is killed. Requests are carried out in the background, so the tests either poll
 * with reaches or let the writer go out of scope, which finishes the last request. Problems come
 * through a callback, with nullopt for working again. The full disk and the kills are set up in
 * child processes.
 */
#include "files/RecoveryWriter.h"

#include "FileFixture.h"
#include "PrivateTmpfs.h"
#include "files/RecoveryFormat.h"

#include <QDir>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using files::FileProblem;
using files::RecoveryContent;
using files::RecoveryWriter;
using namespace std::chrono_literals;

namespace {

RecoveryContent named(const char16_t* name, std::size_t noteLength = 0) {
    RecoveryContent content;
    content.employeeName = name;
    content.rows[3].note.assign(noteLength, u'ж');
    return content;
}

// A missing file and a damaged one both give nullopt, so neither can pass for content.
std::optional<RecoveryContent> onDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return files::decodeRecoveryFile(file.readAll().toStdString());
}

// Waits, with a deadline, until the file holds content.
bool reaches(const QString& path, const RecoveryContent& content) {
    // Wait for the newest content: one soon replaced can come and go between two looks.
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(2ms))
        if (onDisk(path) == content)
            return true;
    return false;
}

class RecoveryWriting : public FileFixture {};

TEST_F(RecoveryWriting, WritesTheNewestCopyAndRemovesTheFile) {
    const QString path = pathOf("own.recovery");
    std::vector<std::optional<FileProblem>> told;
    {
        // told is read after the writer has ended, so it needs no lock here.
        RecoveryWriter writer(path, [&told](std::optional<FileProblem> p) { told.push_back(p); });
        for (const char16_t* name : {u"a", u"b", u"c"})
            writer.write(named(name));
        // The copies a and b may be passed over; the last request is what has to arrive.
        EXPECT_TRUE(reaches(path, named(u"c")));
        writer.remove();
    }
    EXPECT_FALSE(QFile::exists(path));
    // Writes that succeed from the start are not reported.
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(RecoveryWriting, TheLastRequestIsCarriedOutBeforeTheWriterEnds) {
    const QString path = pathOf("own.recovery");
    {
        RecoveryWriter writer(path, [](std::optional<FileProblem>) {});
        writer.write(named(u"last"));
    }
    EXPECT_EQ(onDisk(path), named(u"last"));
}

// A full disk: the previous copy stays whole, the clerk hears of it once,
// however often the writer tries again, and hears that it works once it does.
TEST_F(RecoveryWriting, AFullDiskKeepsThePreviousCopyAndIsToldOnce) {
    // The body runs in a child, where failed expectations would be lost to the parent, so it
    // returns its findings as text; empty means none.
    const std::optional<std::string> report = inPrivateTmpfs(dir_.path(), 256 * 1024, [this] {
        const QString path = pathOf("own.recovery");
        std::mutex mutex;
        std::vector<std::optional<FileProblem>> told;
        RecoveryWriter writer(
            path,
            [&](std::optional<FileProblem> p) {
                // The writer calls this from its own thread while the body reads told.
                const std::lock_guard lock(mutex);
                told.push_back(p);
            },
            5ms);
        writer.write(named(u"small"));
        if (!reaches(path, named(u"small")))
            return std::string("the first copy was not written");
        // At two bytes a letter, as Cyrillic takes in UTF-8, this is 400 KiB, which the 256 KiB of
        // the tmpfs cannot hold.
        writer.write(named(u"large", 200 * 1024));
        for (auto end = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(2ms)) {
            const std::lock_guard lock(mutex);
            if (!told.empty())
                break;
        }
        std::this_thread::sleep_for(100ms); // twenty tries more
        std::string result;
        if (onDisk(path) != named(u"small"))
            result += "the previous copy was harmed; ";
        {
            const std::lock_guard lock(mutex);
            if (told != std::vector<std::optional<FileProblem>>{FileProblem::NoSpace})
                result += "told " + std::to_string(told.size()) + " times; ";
        }
        // The small content takes the place of the large one still being tried, and it fits.
        writer.write(named(u"again"));
        if (!reaches(path, named(u"again")))
            result += "the next copy was not written; ";
        const std::lock_guard lock(mutex);
        // The second report has to be nullopt, after the one NoSpace.
        if (told.size() != 2 || told.back())
            result += "not told that it works again; ";
        if (QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden) != QStringList{"own.recovery"})
            result += "a temporary file was left; ";
        return result;
    });
    if (!report)
        GTEST_SKIP() << "a private tmpfs needs root";
    EXPECT_EQ(*report, "");
}

// Killed at any moment, between the temporary file and the rename included,
// the writer leaves a whole copy: the one before or the one after.
TEST_F(RecoveryWriting, KilledAtAnyMomentLeavesAWholeCopy) {
    const QString path = pathOf("own.recovery");
    // The copies differ in name and length, so a mixture of both would match neither.
    const RecoveryContent first = named(u"first", 300 * 1024);
    const RecoveryContent second = named(u"second", 200 * 1024);
    {
        RecoveryWriter writer(path, [](std::optional<FileProblem>) {});
        // Puts a whole copy in place before the first kill.
        writer.write(first);
    }
    std::mt19937 random(25);
    std::uniform_int_distribution<int> delayUs(0, 8000);
    int caughtMidWrite = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            // Built after the fork, since the parent's other threads do not carry over into a
            // child.
            RecoveryWriter writer(path, [](std::optional<FileProblem>) {});
            // Has no end, so the child is still at work when the kill comes.
            for (int i = 0;; ++i) {
                writer.write(i % 2 ? first : second);
                std::this_thread::sleep_for(200us);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::optional<RecoveryContent> left = onDisk(path);
        ASSERT_TRUE(left == first || left == second) << "after kill " << kill;
        // What a killed write leaves beside it is its temporary file.
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name != QStringLiteral("own.recovery")) {
                ++caughtMidWrite;
                // Removed so that the next round counts its own leftover alone.
                QFile::remove(pathOf(name));
            }
        }
    }
    EXPECT_GT(caughtMidWrite, 0) << "no kill fell between the temporary file and the rename";
}

} // namespace
