#include "settings/RecentFiles.h"

#include "support/MemorySettings.h"

#include <gtest/gtest.h>

namespace {

QString worksheet(int n) {
    return QStringLiteral("/home/clerk/Расчеты/%1.pzm").arg(n);
}

TEST(RecentFilesTest, KeepsTheEightNewestFirstAcrossRuns) {
    MemorySettings settings;
    {
        settings::RecentFiles recent(settings);
        for (int n = 1; n <= 10; ++n)
            recent.fileUsed(worksheet(n));
        recent.fileUsed(worksheet(5)); // used again: moves up, is not doubled
    }
    const settings::RecentFiles later(settings);
    const QStringList expected{worksheet(5), worksheet(10), worksheet(9), worksheet(8),
                               worksheet(7), worksheet(6),  worksheet(4), worksheet(3)};
    EXPECT_EQ(later.paths(), expected);
    EXPECT_EQ(later.lastFolder(), QStringLiteral("/home/clerk/Расчеты"));
    EXPECT_EQ(settings.values.value("recentfiles/file1"), worksheet(5));
    // The Registry keys are not the list's.
    for (const QString& key : settings.values.keys())
        EXPECT_TRUE(key.startsWith("recentfiles/")) << key.toStdString();
}

TEST(RecentFilesTest, ADialogsFolderIsKeptWithoutAFile) {
    MemorySettings settings;
    settings::RecentFiles(settings).folderUsed(QStringLiteral("/srv/share/kadry/new.pzm"));
    const settings::RecentFiles later(settings);
    EXPECT_EQ(later.lastFolder(), QStringLiteral("/srv/share/kadry"));
    EXPECT_TRUE(later.paths().isEmpty());
}

// Entries a clerk's hand or another program damaged cost themselves alone.
TEST(RecentFilesTest, DamagedEntriesAreDroppedOneByOne) {
    MemorySettings settings;
    settings.values = {
        {"recentfiles/file1", worksheet(1)}, {"recentfiles/file2", "relative/path.pzm"},
        {"recentfiles/file3", ""},           {"recentfiles/file4", worksheet(1)},
        {"recentfiles/file5", worksheet(2)}, {"recentfiles/lastfolder", "not/absolute"}};
    const settings::RecentFiles recent(settings);
    EXPECT_EQ(recent.paths(), (QStringList{worksheet(1), worksheet(2)}));
    EXPECT_TRUE(recent.lastFolder().isEmpty());
}

// A path the settings file cannot hold on one line is not listed.
TEST(RecentFilesTest, APathWithALineBreakIsNotKept) {
    MemorySettings settings;
    settings::RecentFiles recent(settings);
    recent.fileUsed(QStringLiteral("/tmp/two\nlines.pzm"));
    EXPECT_TRUE(recent.paths().isEmpty());
    EXPECT_TRUE(settings.values.isEmpty());
}

// Only what changed is written: each write of the store waits for the disk.
TEST(RecentFilesTest, UsingTheNewestFileAgainWritesNothing) {
    MemorySettings settings;
    settings::RecentFiles recent(settings);
    recent.fileUsed(worksheet(1));
    const int written = settings.writes;
    recent.fileUsed(worksheet(1));
    recent.folderUsed(worksheet(2));
    EXPECT_EQ(settings.writes, written);
    recent.fileUsed(worksheet(2));
    EXPECT_EQ(settings.writes, written + 2); // the two files; the folder is the same
}

} // namespace
