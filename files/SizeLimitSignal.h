#pragma once

namespace files {

// A write past the file size limit (RLIMIT_FSIZE) then fails with EFBIG, and
// the save says so, instead of the signal ending the program and the unsaved
// work with it. Called once at start-up.
void letWritesPastSizeLimitFail();

} // namespace files
