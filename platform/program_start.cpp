#include "platform/program_start.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

#include "platform/translations.h"
#include "platform/version.h"

namespace platform {

namespace {

QStringList ArgumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// "-platform" is one word, as Qt's own options are written, and is told as
// that word when unknown, never as the letters p, l, a, t, f, o, r, m.
void SetUp(CommandLineSetUp setUp, QCommandLineParser& parser) {
  setUp(parser);
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

}  // namespace

void AddHelpAndVersionOptions(QCommandLineParser& parser) {
  parser.addOption({{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                    QCoreApplication::translate("platform::CommandLine", "Displays help on commandline options.")});
  parser.addVersionOption();
}

std::optional<int> AnswerWithoutDisplay(CommandLineSetUp setUp, QCommandLineParser& parser, int argc, char** argv,
                                        const char* programName) {
  SetUp(setUp, parser);
  const QStringList arguments = ArgumentList(argc, argv);
  const bool parsed = parser.parse(arguments);
  if (!parsed || parser.isSet(QStringLiteral("help"))) {
    // The application names the program in the usage line and carries the
    // translations; the texts are set up again in the user's language.
    const QCoreApplication app(argc, argv);
    LoadTranslations();
    QCommandLineParser translated;
    SetUp(setUp, translated);
    translated.parse(arguments);
    if (!parsed) {
      //: %1 is the program's name, %2 what is wrong with its command line.
      const QString tryHelp =
          QCoreApplication::translate("platform::CommandLine", "%1: %2\nTry '%1 --help' for more information.\n");
      std::fputs(qPrintable(tryHelp.arg(QLatin1String(programName), translated.errorText())), stderr);
      return 2;
    }
    std::fputs(qPrintable(translated.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("%s %s\n", programName, kVersionText);
    return 0;
  }
  return std::nullopt;
}

void SetApplicationNames(const char* desktopId) {
  QCoreApplication::setApplicationName(QStringLiteral("Brightquill"));
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setOrganizationDomain(QStringLiteral("brightquill.org"));
  QCoreApplication::setApplicationVersion(QLatin1String(kVersionText));
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setDesktopFileName(QLatin1String(desktopId));
}

}  // namespace platform
