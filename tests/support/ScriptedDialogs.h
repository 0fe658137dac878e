#pragma once

#include "support/ScriptedFileDialogs.h"
#include "ui/dialogs/Dialogs.h"

#include <QApplication>
#include <deque>
#include <utility>
#include <vector>

// Answers the modal windows in advance and counts them.
class ScriptedDialogs : public ScriptedFileDialogsOf<ui::Dialogs> {
public:
    int periodErrors = 0;
    std::optional<model::Text> nextNote;
    model::Text noteShown;

    void showPeriodError(QWidget*, int row) override {
        ++periodErrors;
        periodErrorRow = row;
    }
    int periodErrorRow = -1;
    QString previewSummary;
    int noteRow = -1;
    std::optional<model::Text> editNote(QWidget*, int row, const model::Text& note,
                                        model::UiLanguage) override {
        noteRow = row;
        noteShown = note;
        return std::exchange(nextNote, std::nullopt);
    }

    // Where the report goes as a PDF when there is no printer; nothing declines.
    std::optional<QString> pdfPath;
    int pdfOffers = 0;
    int printFailures = 0;
    QString printFailure; // the last message
    // Whether the wait pointer was still up when the failure was shown.
    bool waitCursorAtFailure = false;

    // The preview is accepted unless a test declines it.
    bool printFromPreview = true;
    int previews = 0;
    bool previewReport(QWidget*, const print::Report&, const QString& summary, const QPrinterInfo&,
                       model::UiLanguage) override {
        ++previews;
        previewSummary = summary;
        return printFromPreview;
    }

    QString proposedPdfName;
    std::optional<QString> choosePdfPath(QWidget*, const QString& proposed) override {
        ++pdfOffers;
        proposedPdfName = proposed;
        return pdfPath;
    }
    QStringList pdfsWritten;
    void showPdfWritten(QWidget*, const QString& path, model::UiLanguage) override {
        pdfsWritten << path;
    }
    std::vector<settings::SettingsProblem> settingsProblems;
    void showSettingsProblem(settings::SettingsProblem problem, const QString&) override {
        settingsProblems.push_back(problem);
    }
    // Answers to "Сохранить изменения?", in order; Discard when none is left,
    // so that a test that scripts none goes on as if no question came.
    std::vector<UnsavedAnswer> saveChangesAnswers;
    int saveChangesAsked = 0;
    UnsavedAnswer askSaveChanges(QWidget*, model::UiLanguage) override {
        ++saveChangesAsked;
        if (saveChangesAnswers.empty())
            return UnsavedAnswer::Discard;
        const UnsavedAnswer answer = saveChangesAnswers.front();
        saveChangesAnswers.erase(saveChangesAnswers.begin());
        return answer;
    }

    // Answers to "Заменить заполненные строки?", in order; Cancel when none is left.
    std::deque<worksheet::PeriodPaste::Replace> replaceAnswers;
    int replaceAsked = 0;
    worksheet::PeriodPaste::Replace askReplaceFilledRows(QWidget*, model::UiLanguage) override {
        ++replaceAsked;
        if (replaceAnswers.empty())
            return worksheet::PeriodPaste::Replace::Cancel;
        const worksheet::PeriodPaste::Replace answer = replaceAnswers.front();
        replaceAnswers.pop_front();
        return answer;
    }
    std::vector<worksheet::PeriodPaste::Count> pasteCounts;
    void showPasteCount(QWidget*, const worksheet::PeriodPaste::Count& count,
                        model::UiLanguage) override {
        pasteCounts.push_back(count);
    }
    // Answers to the restore question, in order; Cancel when none is left.
    std::vector<RestoreAnswer> restoreAnswers;
    QStringList restoreQuestions;
    RestoreAnswer askRestore(QWidget*, model::UiLanguage, const QString& question) override {
        restoreQuestions << question;
        if (restoreAnswers.empty())
            return RestoreAnswer::Cancel;
        const RestoreAnswer answer = restoreAnswers.front();
        restoreAnswers.erase(restoreAnswers.begin());
        return answer;
    }
    QStringList recoveriesBroken; // where each damaged copy was kept
    void showRecoveryBroken(QWidget*, model::UiLanguage, const QString& keptAs) override {
        recoveriesBroken << keptAs;
    }

    // Answers to the intervals question, in order; Cancel when none is left.
    std::vector<bool> leaveIntervalsAnswers;
    std::vector<LeavingIntervals> leaveIntervalsAsked;
    bool askLeaveIntervals(QWidget*, model::UiLanguage, LeavingIntervals leaving) override {
        leaveIntervalsAsked.push_back(leaving);
        if (leaveIntervalsAnswers.empty())
            return false;
        const bool answer = leaveIntervalsAnswers.front();
        leaveIntervalsAnswers.erase(leaveIntervalsAnswers.begin());
        return answer;
    }
    // The answer to "Пересчитать перед печатью?"; the times it was asked.
    PrintAnswer recalculateAnswer = PrintAnswer::Cancel;
    int recalculateAsked = 0;
    PrintAnswer askRecalculateBeforePrint(QWidget*, model::UiLanguage) override {
        ++recalculateAsked;
        return recalculateAnswer;
    }

    void showPrintFailure(QWidget*, const QString& message) override {
        ++printFailures;
        printFailure = message;
        waitCursorAtFailure = QApplication::overrideCursor() != nullptr;
    }
};
