/*
 * Checks how recovery copies are owned, found again and set aside in a folder shared by several
 * programs. createOwn makes a copy's file under a lock, claimOrphan takes over one whose program
 * has died, and the claim is then read, set aside or let go. A dead program is played by a child
 * process that leaves without cleaning up, and the parent claims what it left.
 */
#include "FileFixture.h"
#include "RecoverySample.h"
#include "files/RecoveryFiles.h"
#include "files/RecoveryFormat.h"

#include <QDir>
#include <sys/wait.h>
#include <unistd.h>

using files::RecoveryContent;
using files::RecoveryFile;

namespace {

class RecoveryFiles : public FileFixture {
protected:
    QString folder() const { return pathOf("state/app"); }

    // Hidden files are listed too, so a lock or temporary file left over shows up.
    QStringList entries() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A program that kept a copy and was killed: its lock is left behind.
    void leaveKilledProgramsCopy(const RecoveryContent& content) {
        const pid_t child = fork();
        if (child == 0) {
            std::optional<RecoveryFile> own = RecoveryFile::createOwn(folder());
            if (own)
                put(own->path(), files::encodeRecoveryFile(content));
            // _exit skips the destructor of own, which would release the lock, just as a kill
            // does.
            _exit(own ? 0 : 1);
        }
        int status = 0;
        // A copy is an orphan once its owner is dead, so the child must have ended before a test
        // goes on.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
};

TEST_F(RecoveryFiles, TheFolderFollowsXdgStateHomeAndIsTheUsersAlone) {
    qputenv("XDG_STATE_HOME", pathOf("state").toLocal8Bit());
    EXPECT_EQ(files::recoveryFolder(QStringLiteral("app")), folder());
    // A relative path counts as if the variable were not set.
    qputenv("XDG_STATE_HOME", "relative/state");
    EXPECT_EQ(files::recoveryFolder(QStringLiteral("app")),
              QDir::homePath() + QStringLiteral("/.local/state/app"));
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(files::recoveryFolder(QStringLiteral("app")),
              QDir::homePath() + QStringLiteral("/.local/state/app"));

    // The folder does not exist yet, so createOwn makes it and its permissions can be checked.
    ASSERT_TRUE(RecoveryFile::createOwn(folder()));
    using P = QFileDevice;
    const QFileDevice::Permissions others =
        P::ReadGroup | P::WriteGroup | P::ExeGroup | P::ReadOther | P::WriteOther | P::ExeOther;
    EXPECT_EQ(QFile::permissions(folder()) & others, QFileDevice::Permissions());
}

TEST_F(RecoveryFiles, ARunningProgramsCopyIsNeverClaimed) {
    std::optional<RecoveryFile> own = RecoveryFile::createOwn(folder());
    ASSERT_TRUE(own);
    // own has to live on through the claim: it holds the lock.
    put(own->path(), files::encodeRecoveryFile(recoverySample()));
    EXPECT_FALSE(RecoveryFile::claimOrphan(folder()));
}

TEST_F(RecoveryFiles, AKilledProgramsCopyIsClaimedOnceAndReadWhole) {
    leaveKilledProgramsCopy(recoverySample());
    const QString copy = folder() + u'/' + entries().filter(QStringLiteral(".recovery")).first();
    // Cuts the path at its first full stop and adds the ending of a temporary file, so the
    // folder's own path must hold no full stop.
    put(copy.left(copy.indexOf(u'.')) + QStringLiteral(".recovery.Ab12Cd"), "cut short");
    std::optional<RecoveryFile> left = RecoveryFile::claimOrphan(folder());
    ASSERT_TRUE(left);
    // The temporary file of a write the kill cut short goes with the claim.
    EXPECT_EQ(entries().filter(QStringLiteral(".Ab12Cd")), QStringList{});
    EXPECT_EQ(std::get<RecoveryContent>(left->read()), recoverySample());
    // While it is claimed, a second start passes it over.
    EXPECT_FALSE(RecoveryFile::claimOrphan(folder()));
    // Letting go releases the lock but keeps the copy, so it can be claimed again.
    left.reset();
    EXPECT_TRUE(RecoveryFile::claimOrphan(folder()));
}

TEST_F(RecoveryFiles, OnlyTheLastCopySetAsideIsKept) {
    for (const char16_t* name : {u"first", u"second"}) {
        RecoveryContent content;
        content.employeeName = name;
        leaveKilledProgramsCopy(content);
        std::optional<RecoveryFile> left = RecoveryFile::claimOrphan(folder());
        ASSERT_TRUE(left);
        const QString keptAs = left->path() + QStringLiteral(".discarded");
        left->setAside(QStringLiteral("discarded"));
        // A single name in the second round means that the first discarded copy and the lock are
        // gone.
        EXPECT_EQ(entries(), QStringList{QFileInfo(keptAs).fileName()});
    }
    EXPECT_FALSE(RecoveryFile::claimOrphan(folder()));
}

TEST_F(RecoveryFiles, ADamagedOrOversizedCopyReadsAsAProblem) {
    leaveKilledProgramsCopy(recoverySample());
    std::optional<RecoveryFile> left = RecoveryFile::claimOrphan(folder());
    ASSERT_TRUE(left);
    // The first line is right and the checksum is not, so the heading alone must not be enough.
    put(left->path(), "servicelength recovery 1\nsha256 0\n");
    EXPECT_TRUE(std::holds_alternative<files::FileProblem>(left->read()));
    ASSERT_TRUE(QFile::resize(left->path(), files::maxRecoveryFileBytes + 1));
    EXPECT_EQ(std::get<files::FileProblem>(left->read()), files::FileProblem::TooLarge);
}

} // namespace
