/*
 * Drives the open and save commands with scripted dialogs and a recording window in place of real
 * ones. A test queues answers in dialogs, calls a command, and then compares what the dialogs were
 * offered, what the window was told, what the sheet holds and which bytes lie on disk. The dialogs
 * take their paths in turn, with nullopt for a cancelled one. The commands remember the last file
 * between calls, so the order of calls within a test matters.
 */
#include "files/FileCommands.h"

#include "FileFixture.h"
#include "files/WorksheetFile.h"
#include "support/FakeView.h"
#include "support/ScriptedFileDialogs.h"
#include "support/Utf8.h"

#include <QDir>
#include <QSysInfo>

using files::FileDialogs;
using model::Field;

namespace {

using ScriptedFileDialogs = ScriptedFileDialogsOf<files::FileDialogs>;

// The window as the commands see it, recording what they tell it.
class RecordingWindow : public files::FileWindow {
public:
    explicit RecordingWindow(worksheet::FieldBehaviour& behaviour) : behaviour_(behaviour) {}

    model::UiLanguage shownLanguage = model::UiLanguage::Russian;
    // Starts as a word that is no title, so a test can tell a caption left alone from one set to
    // the bare title.
    model::Text caption = u"unchanged";
    int recalculations = 0;
    QString folderOfEarlierRun;
    QStringList foldersUsed;
    QStringList filesUsed;

    model::UiLanguage language() const override { return shownLanguage; }
    void setCaption(const model::Text& text) override { caption = text; }
    void recalculateAll() override { ++recalculations; }
    void storeRows(std::span<const model::RowWrite> writes) override {
        // LeaveToCaller leaves what follows a write to the command, which asks for it through
        // recalculateAll.
        behaviour_.writeRows(writes, worksheet::AfterWriting::LeaveToCaller);
    }
    QString lastFolder() const override { return folderOfEarlierRun; }
    void folderUsed(const QString& path) override { foldersUsed << path; }
    void fileUsed(const QString& path) override { filesUsed << path; }

private:
    worksheet::FieldBehaviour& behaviour_;
};

class FileCommandsTest : public FileFixture, protected WiredBehaviour {
protected:
    ScriptedFileDialogs dialogs;
    // Declared before commands, which is built from it; behaviour comes from a base class and so
    // exists already.
    RecordingWindow window{behaviour};
    files::FileCommands commands{sheet, dialogs, window};

    void fillRow(int row) {
        sheet.setText(Field::StartDate, row, u"01.01.2000");
        sheet.setText(Field::EndDate, row, u"01.01.2001");
        sheet.setText(Field::Coefficient, row, u"1.5");
        sheet.setText(Field::Note, row, u"Завод\r\nинженер");
    }
};

// Only the file name counts: a full stop in a folder name must not keep the
// extension away, or the pzm filter of the open dialog hides the file.
TEST(PathInForce, AddsTheExtensionWhenTheFileNameHasNoFullStop) {
    EXPECT_EQ(files::pathInForce("/home/k/ivanov"), "/home/k/ivanov.pzm");
    EXPECT_EQ(files::pathInForce("/home/k/ivanov.txt"), "/home/k/ivanov.txt");
    EXPECT_EQ(files::pathInForce("/home/ivan.petrov/ivanov"), "/home/ivan.petrov/ivanov.pzm");
    EXPECT_EQ(files::pathInForce("/home/ivan.petrov/ivanov.old"), "/home/ivan.petrov/ivanov.old");
}

TEST_F(FileCommandsTest, SaveAddsTheExtensionAndShowsThePath) {
    fillRow(0);
    // The scripted path has no extension; the file on disk and the caption both carry the one the
    // command adds.
    dialogs.paths = {pathOf("ivanov")};
    commands.SaveFile_Click();
    EXPECT_TRUE(QFile::exists(pathOf("ivanov.pzm")));
    EXPECT_EQ(utf8(window.caption), "Тарвелон " + pathOf("ivanov.pzm").toStdString());
    EXPECT_EQ(utf8(sheet.row(0).note), "Завод\r\nинженер");
}

// The folder of an earlier run starts the dialogs until this run has a name.
TEST_F(FileCommandsTest, TheDialogsStartInTheLastFolderUntilANameIsRemembered) {
    window.folderOfEarlierRun = dir_.path();
    // The cancelled open remembers nothing, so the save is still offered the folder. The save
    // remembers a.pzm, with the extension added, and the last open is offered that.
    dialogs.paths = {std::nullopt, pathOf("a"), pathOf("a.pzm")};
    commands.OpenFile_Click();
    commands.SaveFile_Click();
    commands.OpenFile_Click();
    EXPECT_EQ(dialogs.offeredNames, QStringList({dir_.path(), dir_.path(), pathOf("a.pzm")}));
}

// Every path a dialog yields keeps its folder; only a file written or read
// joins the recent files.
TEST_F(FileCommandsTest, ChosenFoldersAndUsedFilesAreTold) {
    dialogs.paths = {pathOf("a"), pathOf("missing.pzm"), pathOf("a.pzm"), std::nullopt};
    commands.SaveFile_Click();
    commands.OpenFile_Click();
    commands.OpenFile_Click();
    commands.SaveFile_Click();
    // The first save puts a.pzm in both lists, the failed open adds missing.pzm to the folders
    // alone, the second open adds a.pzm to both, and the cancelled save adds nothing.
    EXPECT_EQ(window.foldersUsed,
              QStringList({pathOf("a.pzm"), pathOf("missing.pzm"), pathOf("a.pzm")}));
    EXPECT_EQ(window.filesUsed, QStringList({pathOf("a.pzm"), pathOf("a.pzm")}));
    commands.openChosen(pathOf("a.pzm"));
    EXPECT_EQ(window.filesUsed.size(), 3);
}

TEST_F(FileCommandsTest, CancelledSaveWritesNothingAndLeavesTheBareTitle) {
    window.shownLanguage = model::UiLanguage::Ukrainian;
    dialogs.paths = {std::nullopt};
    commands.SaveFile_Click();
    // Cancelling the dialog does set the caption, to the title in the shown language with no path
    // after it.
    EXPECT_EQ(utf8(window.caption), "Тарвелин ");
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST_F(FileCommandsTest, OverwriteQuestionAnswers) {
    const QString path = pathOf("old.pzm");
    put(path, "old content");
    fillRow(0);

    dialogs.paths = {path};
    dialogs.overwriteAnswers = {FileDialogs::Overwrite::Cancel};
    commands.SaveFile_Click();
    EXPECT_EQ(bytesOf(path), "old content");
    // Cancel at the overwrite question leaves the caption alone, unlike cancelling the dialog
    // itself.
    EXPECT_EQ(utf8(window.caption), "unchanged");

    // No shows the dialog again with the chosen name filled in.
    dialogs.paths = {path, path};
    dialogs.overwriteAnswers = {FileDialogs::Overwrite::No, FileDialogs::Overwrite::Yes};
    dialogs.offeredNames.clear();
    commands.SaveFile_Click();
    EXPECT_EQ(dialogs.offeredNames, QStringList({path, path}));
    // The questions were not cleared along with the offered names: one is from the cancelled save,
    // two are from this one.
    EXPECT_EQ(dialogs.overwriteQuestions.size(), 3);
    // saved writes the sheet afresh with writeWorksheetFile, so the command must produce the same
    // bytes.
    EXPECT_EQ(bytesOf(path), saved(sheet));
}

// The question names the file that would be replaced, not only the link.
TEST_F(FileCommandsTest, OverwritingALinkNamesTheFileItLeadsTo) {
    // QFile::link makes a shortcut on Windows, which no save follows.
    if (QSysInfo::kernelType() == "winnt")
        GTEST_SKIP() << "Windows shortcuts are not links a save follows";
    const QString target = pathOf("target.pzm");
    put(target, "old content");
    ASSERT_TRUE(QFile::link(target, pathOf("link.pzm")));
    dialogs.paths = {pathOf("link.pzm")};
    dialogs.overwriteAnswers = {FileDialogs::Overwrite::Yes};
    commands.SaveFile_Click();
    EXPECT_EQ(dialogs.overwriteQuestions, QStringList{pathOf("link.pzm") + " -> " + target});
    // Reading the target itself tells a link that was followed from one replaced by a new file.
    EXPECT_EQ(bytesOf(target), saved(sheet));
}

TEST_F(FileCommandsTest, FailedSaveIsReportedAndTheCaptionStays) {
    dialogs.paths = {pathOf("missing/folder/file.pzm")};
    commands.SaveFile_Click();
    EXPECT_EQ(dialogs.cannotSave, std::vector{files::FileProblem::FolderMissing});
    EXPECT_EQ(utf8(window.caption), "unchanged");
}

TEST_F(FileCommandsTest, UnsavableCharactersAreToldBeforeAnythingIsWritten) {
    const QString path = pathOf("old.pzm");
    put(path, "old content");
    sheet.setText(Field::Note, 3, u"\u4e2d");
    dialogs.paths = {path};
    // The overwrite is agreed to, so it is the character in row 3 that keeps the old bytes in
    // place.
    dialogs.overwriteAnswers = {FileDialogs::Overwrite::Yes};
    commands.SaveFile_Click();
    ASSERT_EQ(dialogs.unsavable.size(), 1u);
    EXPECT_EQ(dialogs.unsavable[0].row, 3);
    EXPECT_EQ(bytesOf(path), "old content");
    // The character is told through unsavable, not as a file problem as well.
    EXPECT_TRUE(dialogs.cannotSave.empty());
}

TEST_F(FileCommandsTest, OpenReplacesTextsAndNotesThenRecalculates) {
    fillRow(2);
    sheet.setText(Field::EmployeeName, u"Иванов");
    dialogs.paths = {pathOf("a")};
    commands.SaveFile_Click();

    // One text the file does not hold and two it does: the open must clear the first and bring
    // back the others.
    sheet.setText(Field::Note, 5, u"stale");
    sheet.setText(Field::StartDate, 2, u"");
    sheet.setText(Field::EmployeeName, u"");
    dialogs.paths = {pathOf("a")};
    commands.OpenFile_Click();
    EXPECT_EQ(dialogs.offeredNames.back(), pathOf("a.pzm")); // the name actually written
    EXPECT_EQ(utf8(sheet.employeeName()), "Иванов");
    EXPECT_EQ(utf8(sheet.row(2).startDate), "01.01.2000");
    EXPECT_EQ(utf8(sheet.row(2).note), "Завод\r\nинженер");
    EXPECT_TRUE(sheet.row(5).note.empty());
    // The save before it asks for no recalculation; the open asks for one.
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_EQ(utf8(window.caption), "Тарвелон " + pathOf("a.pzm").toStdString());

    dialogs.paths = {std::nullopt};
    commands.SaveFile_Click();
    EXPECT_EQ(dialogs.offeredNames.back(), pathOf("a.pzm")); // and the one actually read
}

TEST_F(FileCommandsTest, ARefusedOpenChangesNothing) {
    fillRow(0);
    // A folder is refused alike on every system; the FIFOs and devices are OpenOddFile's.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.pzm"));
    dialogs.paths = {pathOf("nothing.pzm"), pathOf("folder.pzm")};
    commands.OpenFile_Click();
    commands.OpenFile_Click();
    EXPECT_EQ(dialogs.cannotOpen,
              std::vector({files::FileProblem::NotFound, files::FileProblem::NotAFile}));
    EXPECT_EQ(utf8(sheet.row(0).startDate), "01.01.2000");
    EXPECT_EQ(utf8(sheet.row(0).note), "Завод\r\nинженер");
    EXPECT_EQ(utf8(window.caption), "unchanged");
    // A refused open stops short of the recalculation that a cancelled one still asks for.
    EXPECT_EQ(window.recalculations, 0);
}

// A file named on the command line goes the way of a chosen one.
TEST_F(FileCommandsTest, AChosenPathOpensWithoutTheDialogAndIsRemembered) {
    fillRow(1);
    // Written past the commands, so that they know no file name before openChosen.
    ASSERT_TRUE(files::writeWorksheetFile(pathOf("b.pzm"), sheet));
    sheet.setText(Field::StartDate, 1, u"");

    commands.openChosen(pathOf("b"));
    EXPECT_EQ(utf8(sheet.row(1).startDate), "01.01.2000");
    EXPECT_EQ(utf8(window.caption), "Тарвелон " + pathOf("b.pzm").toStdString());
    EXPECT_EQ(window.recalculations, 1);
    dialogs.paths = {std::nullopt};
    commands.SaveFile_Click();
    // A single offered name proves that openChosen showed no dialog, and that its path, extension
    // added, became the remembered one.
    EXPECT_EQ(dialogs.offeredNames, QStringList{pathOf("b.pzm")});

    commands.openChosen(pathOf("missing.pzm"));
    EXPECT_EQ(dialogs.cannotOpen, std::vector{files::FileProblem::NotFound});
    // The failed open leaves the row as the successful one filled it.
    EXPECT_EQ(utf8(sheet.row(1).startDate), "01.01.2000");
}

// A cancelled open still goes on to the caption and the recalculation: the bare title is set and
// one recalculation is counted, while the texts stay as they were.
TEST_F(FileCommandsTest, CancelledOpenKeepsTheWorksheetAndRecalculates) {
    fillRow(0);
    dialogs.paths = {std::nullopt};
    commands.OpenFile_Click();
    EXPECT_EQ(utf8(sheet.row(0).note), "Завод\r\nинженер");
    EXPECT_EQ(utf8(window.caption), "Тарвелон ");
    EXPECT_EQ(window.recalculations, 1);
}

} // namespace
