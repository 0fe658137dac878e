#pragma once

#include "ChildProcess.h"

#include <QString>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sched.h>
#include <sys/mount.h>

// Runs body in a child process that mounts a tmpfs of the given size over
// folder in a mount namespace of its own, so the machine never sees it and it
// is gone when the child ends. body's report comes back; nothing when the
// process may not mount (it is not root).
inline std::optional<std::string> inPrivateTmpfs(const QString& folder, std::size_t bytes,
                                                 const std::function<std::string()>& body) {
    if (geteuid() != 0)
        return std::nullopt;
    return inChildProcess([&]() -> std::string {
        const std::string options = "size=" + std::to_string(bytes);
        if (unshare(CLONE_NEWNS) == 0 &&
            mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) == 0)
            return body();
        return std::string("cannot mount: ") + std::strerror(errno);
    });
}
