#include "SizeLimitSignal.h"

namespace files {

// Windows has no file size limit that raises a signal.
void letWritesPastSizeLimitFail() {}

} // namespace files
