/*
 * Reads the command line in two passes that share one parser description. The first looks for help
 * and version options before the real application exists; the second runs on that application and
 * yields the worksheet path, if there is one.
 */
#include "CommandLine.h"

#include "BuildInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ui {

namespace {

void describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationVersion(QString::fromLatin1(build::version));
    parser.setApplicationDescription(
        QStringLiteral("Length of service of an employee from the periods of work."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A worksheet (.pzm) to open at start."),
                                 QStringLiteral("[file]"));
}

// Matches whole arguments only. A combined form such as "-hv" passes by here and is answered by
// the parser in fileToOpen, when the application already exists.
bool asksForTextOnly(std::string_view argument) {
    for (std::string_view option : {"-h", "--help", "--help-all", "-?", "-v", "--version"}) {
        if (argument == option)
            return true;
    }
    return false;
}

} // namespace

void answerTextOnlyOptions(int argc, char* argv[]) {
    bool textOnly = false;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i)
        textOnly |= asksForTextOnly(argv[i]);
    if (!textOnly)
        return;
    // A core application needs no display; process() prints and exits.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
}

std::optional<QString> fileToOpen(const QCoreApplication& app) {
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    // Two names, as in "a.pzm b.pzm", end the process here instead of opening the first and
    // dropping the second.
    if (files.size() > 1) {
        std::fputs("servicelength: give at most one file to open\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    if (files.isEmpty())
        return std::nullopt;
    // The caption shows the full path, as after the dialog.
    return QDir::cleanPath(QFileInfo(files.constFirst()).absoluteFilePath());
}

} // namespace ui
