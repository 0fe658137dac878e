#pragma once

#include "files/FileDialogs.h"
#include "model/Options.h"
#include "model/Text.h"
#include "print/ReportSteps.h"
#include "settings/SettingsProblem.h"
#include "worksheet/PeriodPaste.h"

#include <QPrinterInfo>
#include <optional>

class QWidget;

namespace ui {

// The modal windows the main window opens, behind one seam so that tests can
// answer them and count them. The file commands' questions are among them.
class Dialogs : public files::FileDialogs {
public:
    virtual ~Dialogs() = default;

    // "Ошибка!" / "Ошибка. Неверно введен период." with Cancel, Try Again and
    // Continue; the answer is not used. A screen reader hears the row (from 0).
    virtual void showPeriodError(QWidget* parent, int row) = 0;
    // The note editor of a row: the new note, or nothing when cancelled.
    virtual std::optional<model::Text> editNote(QWidget* parent, int row, const model::Text& note,
                                                model::UiLanguage language) = 0;
    // The report's pages before they are printed on printer (a null one:
    // into a PDF); true when the clerk chooses to print them.
    // The summary is what a screen reader hears of the page.
    virtual bool previewReport(QWidget* parent, const print::Report& report, const QString& summary,
                               const QPrinterInfo& printer, model::UiLanguage language) = 0;
    // Offered when the system has no printer: where to save the report as a
    // PDF, proposedName filled in; nothing when the clerk declines.
    virtual std::optional<QString> choosePdfPath(QWidget* parent, const QString& proposedName) = 0;
    // Where the PDF was written.
    virtual void showPdfWritten(QWidget* parent, const QString& path,
                                model::UiLanguage language) = 0;
    // The report could not be printed or saved: "Печать не возможна" with
    // the reason.
    virtual void showPrintFailure(QWidget* parent, const QString& message) = 0;
    // What went wrong with the settings kept at location.
    virtual void showSettingsProblem(settings::SettingsProblem problem,
                                     const QString& location) = 0;

    // "Заменить заполненные строки?" before a paste writes over rows that hold anything.
    virtual worksheet::PeriodPaste::Replace askReplaceFilledRows(QWidget* parent,
                                                                 model::UiLanguage language) = 0;
    // "Вставлено периодов: N, пропущено строк: M", and how many did not fit.
    virtual void showPasteCount(QWidget* parent, const worksheet::PeriodPaste::Count& count,
                                model::UiLanguage language) = 0;

    enum class UnsavedAnswer { Save, Discard, Cancel };
    // "Сохранить изменения?" when the window closes, or a new worksheet or an
    // opened file would replace the worksheet, with unsaved changes.
    virtual UnsavedAnswer askSaveChanges(QWidget* parent, model::UiLanguage language) = 0;

    // What would throw the typed intervals away; interval entry offers no save.
    enum class LeavingIntervals { Close, NewWorksheet };
    // "Интервалы не сохраняются в файл. ..." with the verb and Cancel; true
    // when the clerk goes on without them.
    virtual bool askLeaveIntervals(QWidget* parent, model::UiLanguage language,
                                   LeavingIntervals leaving) = 0;

    enum class PrintAnswer { Recalculate, AsShown, Cancel };
    // "Пересчитать перед печатью?" while the results do not follow the options.
    virtual PrintAnswer askRecalculateBeforePrint(QWidget* parent, model::UiLanguage language) = 0;

    enum class RestoreAnswer { Restore, Discard, Cancel };
    // The question about work left by a program that ended, its text given.
    virtual RestoreAnswer askRestore(QWidget* parent, model::UiLanguage language,
                                     const QString& question) = 0;
    // A recovery file that could not be trusted, and where it was kept.
    virtual void showRecoveryBroken(QWidget* parent, model::UiLanguage language,
                                    const QString& keptAs) = 0;
};

} // namespace ui
