#pragma once
// What both programs do first: their names for the desktop and for
// QStandardPaths, and the command-line answers that need no display.

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

namespace platform {

// -h/--help and -v/--version. Qt's --help-all is left out: its options
// would reach no application object, so none is offered.
void AddHelpAndVersionOptions(QCommandLineParser& parser);

// What a program's command line offers; called again for the answers told in
// the user's language.
using CommandLineSetUp = void (*)(QCommandLineParser& parser);

// Sets up `parser` and parses the command line. An unknown option or a missing
// value is told on stderr and gives exit status 2; --help and --version are
// answered on stdout and give 0: both in the user's language, through a
// display-free application object of their own. nullopt: the program goes on.
// Needs no application object, so that none of these touches the display.
std::optional<int> AnswerWithoutDisplay(CommandLineSetUp setUp, QCommandLineParser& parser, int argc, char** argv,
                                        const char* programName);

// The application's names, shared by both programs, so that
// QStandardPaths::AppConfigLocation is ~/.config/Brightquill and
// AppDataLocation ~/.local/share/Brightquill; with a display, also the id
// of the program's desktop file ("org.brightquill.quizplay").
void SetApplicationNames(const char* desktopId);

}  // namespace platform
