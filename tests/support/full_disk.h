#pragma once

#include <csignal>

#include <sys/resource.h>

namespace sudsway::test {

/// While it lives, this process can write nothing more to any file, as on a full disk: a write fails instead of
/// raising the signal that would end the process.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit none{0, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    sighandler_t usualHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace sudsway::test
