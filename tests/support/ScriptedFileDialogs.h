/*
 * Replaces file dialogs with queued answers and keeps what each call was given, so that a test can
 * fill the queues, run a command and then inspect the records. Answers are used up from the front,
 * and a test must queue one for each dialog expected: taking the front of an empty deque is
 * undefined behaviour.
 */
#pragma once

#include "files/FileDialogs.h"

#include <QStringList>
#include <deque>

// Answers the file commands' dialogs from a script and records what they showed.
// Base is files::FileDialogs or a seam that includes it.
template <class Base> class ScriptedFileDialogsOf : public Base {
public:
    using Overwrite = files::FileDialogs::Overwrite;

    // Save and open dialogs draw on this one queue, so the entries follow the order of the calls.
    std::deque<std::optional<QString>> paths;
    std::deque<Overwrite> overwriteAnswers;
    QStringList offeredNames;
    QStringList overwriteQuestions;
    std::vector<files::FileProblem> cannotSave;
    std::vector<files::FileProblem> cannotOpen;
    std::vector<files::UnsavableCharacter> unsavable;

    std::optional<QString> chooseSavePath(const QString& name) override { return next(name); }
    std::optional<QString> chooseOpenPath(const QString& name) override { return next(name); }
    Overwrite askOverwrite(const QString& path, const std::optional<QString>& target) override {
        // With a target the record reads "a -> b", otherwise just "a".
        overwriteQuestions << (target ? path + " -> " + *target : path);
        Overwrite answer = overwriteAnswers.front();
        overwriteAnswers.pop_front();
        return answer;
    }
    void showCannotSave(files::FileProblem why, model::UiLanguage) override {
        cannotSave.push_back(why);
    }
    void showUnsavableCharacters(const std::vector<files::UnsavableCharacter>& found) override {
        // Keeps only the latest list, unlike the problems, which accumulate.
        unsavable = found;
    }
    void showCannotOpen(files::FileProblem why) override { cannotOpen.push_back(why); }

private:
    std::optional<QString> next(const QString& name) {
        offeredNames << name;
        std::optional<QString> path = paths.front();
        paths.pop_front();
        return path;
    }
};
