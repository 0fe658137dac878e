/*
 * Ignores SIGXFSZ for the whole process, whichever thread writes.
 */
#include "SizeLimitSignal.h"

#include <csignal>

namespace files {

void letWritesPastSizeLimitFail() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace files
