#pragma once

#include "files/FileProblem.h"

#include <QString>

namespace ui {

// "Сохранение не возможно" with the reason, in Russian like every file message.
QString cannotSaveMessage(files::FileProblem why);

} // namespace ui
