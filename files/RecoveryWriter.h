#pragma once

#include "FileProblem.h"
#include "RecoveryFormat.h"

#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace files {

// Writes the recovery file on a thread of its own, so that the window never
// waits for the disk. Only the newest copy handed over is written: an older
// one still waiting is dropped. Each copy is written as a save replaces a
// worksheet file, so the file on disk is always a whole version. A failed
// write is tried again until it works or a newer request takes its place.
class RecoveryWriter {
public:
    // Told on the writer's thread whenever the outcome turns: the problem
    // when writing starts to fail, nothing when it works again.
    using Told = std::function<void(std::optional<FileProblem>)>;

    RecoveryWriter(QString path, Told told,
                   std::chrono::milliseconds retryAfter = std::chrono::seconds(2));
    // Carries out the request still waiting, once, and ends the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void write(RecoveryContent content);
    void remove();

private:
    struct Removal {};
    using Request = std::variant<RecoveryContent, Removal>;

    void run();
    FileOutcome carryOut(const Request& request);
    void tell(const FileOutcome& outcome);

    const QString path_;
    const Told told_;
    const std::chrono::milliseconds retryAfter_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> waiting_;
    bool ending_ = false;
    std::optional<FileProblem> toldProblem_; // the writer's thread only
    std::thread thread_;
};

} // namespace files
