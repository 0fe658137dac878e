/*
 * Passes requests from callers to one thread through the single slot waiting_, which mutex_ guards
 * along with ending_. write() and remove() overwrite the slot and wake the thread; run() empties
 * it, does the file work unlocked and keeps a failed request for another try.
 */
#include "RecoveryWriter.h"

#include "ReplaceFile.h"

#include <QFile>
#include <cerrno>

namespace files {

RecoveryWriter::RecoveryWriter(QString path, Told told, std::chrono::milliseconds retryAfter)
    : path_(std::move(path)), told_(std::move(told)), retryAfter_(retryAfter),
      thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void RecoveryWriter::write(RecoveryContent content) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(content);
    }
    wake_.notify_one();
}

void RecoveryWriter::remove() {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Removal{};
    }
    wake_.notify_one();
}

FileOutcome RecoveryWriter::carryOut(const Request& request) {
    if (std::holds_alternative<Removal>(request)) {
        // A file that is already gone counts as removed.
        if (!QFile::remove(path_) && QFile::exists(path_))
            return FileProblem::Other;
        return {};
    }
    const std::string bytes = encodeRecoveryFile(std::get<RecoveryContent>(request));
    if (bytes.size() > maxRecoveryFileBytes)
        return FileProblem::TooLarge;
    return replaceFile(path_, bytes);
}

void RecoveryWriter::tell(const FileOutcome& outcome) {
    // toldProblem_ starts empty, so a first success is not reported.
    if (outcome.problem() == toldProblem_)
        return;
    toldProblem_ = outcome.problem();
    told_(toldProblem_);
}

void RecoveryWriter::run() {
    std::optional<Request> failed; // tried again when nothing newer comes
    std::unique_lock lock(mutex_);
    for (;;) {
        if (failed)
            wake_.wait_for(lock, retryAfter_, [this] { return waiting_ || ending_; });
        else
            wake_.wait(lock, [this] { return waiting_ || ending_; });
        // A newer request wins over the failed one, which is dropped below. When ending, a failed
        // request is not tried again.
        std::optional<Request> request = std::exchange(waiting_, std::nullopt);
        if (!request && ending_)
            return;
        if (!request)
            request = std::exchange(failed, std::nullopt);
        failed.reset();
        // Read before unlocking: a request handed over during the work below is still picked up by
        // the next round, even if ending_ is set meanwhile.
        const bool last = ending_;
        lock.unlock();
        const FileOutcome outcome = carryOut(*request);
        tell(outcome);
        lock.lock();
        if (last)
            return;
        if (!outcome)
            failed = std::move(request);
    }
}

} // namespace files
