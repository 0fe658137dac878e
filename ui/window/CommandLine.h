#pragma once

#include <QString>
#include <optional>

class QCoreApplication;

namespace ui {

// Answers --help and --version on standard output and ends the process
// before any window or display is needed; returns when the program is to
// start.
void answerTextOnlyOptions(int argc, char* argv[]);

// The worksheet file named on the command line, once the application has
// taken Qt's own options out. A wrong command line is reported on standard
// error and ends the process.
std::optional<QString> fileToOpen(const QCoreApplication& app);

} // namespace ui
