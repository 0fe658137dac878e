#pragma once

#include <QString>
#include <cstring>
#include <functional>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs body in a child process that mounts a tmpfs of the given size over
// folder in a mount namespace of its own, so the machine never sees it and it
// is gone when the child ends. body's report comes back through a pipe;
// nothing when the process may not mount (it is not root).
inline std::optional<std::string> inPrivateTmpfs(const QString& folder, std::size_t bytes,
                                                 const std::function<std::string()>& body) {
    if (geteuid() != 0)
        return std::nullopt;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string report;
        const std::string options = "size=" + std::to_string(bytes);
        if (unshare(CLONE_NEWNS) == 0 &&
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) == 0)
            report = body();
        else
            report = std::string("cannot mount: ") + std::strerror(errno);
        const ssize_t written = write(pipeEnds[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child failed";
    return report;
}
