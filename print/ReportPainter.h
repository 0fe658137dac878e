#pragma once

#include "ReportSteps.h"

class QPagedPaintDevice;

namespace print {

// Paints the report on a printer or a PDF writer: the orientation is set
// before the first page begins, the face is the device's default font. False
// when the device cannot take the orientation, cannot be opened or fails to
// finish the job; whether a printer then accepted it is the caller's to ask.
bool paintReport(const Report& report, QPagedPaintDevice& device);

} // namespace print
