/*
 * Declares the Qt side of the Dialogs interface: callers get enums, flags or optional values and
 * need not know about buttons. Methods that take a parent open over that widget, while the file
 * and settings ones without it open over the application's active window. The only state is the
 * folder of the last chosen file, which links one file dialog to the next.
 */
#pragma once

#include "Dialogs.h"

#include <QFileDialog>

namespace ui {

class QtDialogs : public Dialogs {
public:
    // The row counts from zero; the box adds one when it names it.
    void showPeriodError(QWidget* parent, int row) override;
    std::optional<model::Text> editNote(QWidget* parent, int row, const model::Text& note,
                                        model::UiLanguage language) override;
    bool previewReport(QWidget* parent, const print::Report& report, const QString& summary,
                       const QPrinterInfo& printer, model::UiLanguage language) override;
    std::optional<QString> choosePdfPath(QWidget* parent, const QString& proposedName) override;
    void showPdfWritten(QWidget* parent, const QString& path, model::UiLanguage language) override;
    void showPrintFailure(QWidget* parent, const QString& message) override;
    void showSettingsProblem(settings::SettingsProblem problem, const QString& location) override;
    UnsavedAnswer askSaveChanges(QWidget* parent, model::UiLanguage language) override;
    // True means go ahead and leave the intervals; cancelling or closing the box gives false.
    bool askLeaveIntervals(QWidget* parent, model::UiLanguage language,
                           LeavingIntervals leaving) override;
    PrintAnswer askRecalculateBeforePrint(QWidget* parent, model::UiLanguage language) override;
    worksheet::PeriodPaste::Replace askReplaceFilledRows(QWidget* parent,
                                                         model::UiLanguage language) override;
    void showPasteCount(QWidget* parent, const worksheet::PeriodPaste::Count& count,
                        model::UiLanguage language) override;
    RestoreAnswer askRestore(QWidget* parent, model::UiLanguage language,
                             const QString& question) override;
    void showRecoveryBroken(QWidget* parent, model::UiLanguage language,
                            const QString& keptAs) override;

    // Both choosers return nothing on cancel and leave the remembered folder as it was.
    std::optional<QString> chooseSavePath(const QString& fileName) override;
    std::optional<QString> chooseOpenPath(const QString& fileName) override;
    // A link target, when given, goes into the question along with the path. Closing the box
    // counts as Cancel, not as No.
    Overwrite askOverwrite(const QString& path, const std::optional<QString>& linkTarget) override;
    void showCannotSave(files::FileProblem why, model::UiLanguage language) override;
    void showUnsavableCharacters(const std::vector<files::UnsavableCharacter>& found) override;
    void showCannotOpen(files::FileProblem why) override;

private:
    // Where a file dialog without a remembered name starts.
    QString startFolder() const;
    // The chosen path, its folder kept as the next start; nothing when cancelled.
    std::optional<QString> remember(const QString& path);
    // The path chosen in an open or save dialog, empty when cancelled.
    QString chooseFile(QFileDialog::AcceptMode mode, const QString& fileName);

    // Empty until a path is first chosen; remember() writes it and startFolder() reads it. It
    // lives only as long as this object.
    QString lastFolder_;
};

} // namespace ui
