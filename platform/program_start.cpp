#include "platform/program_start.h"

#include <QGuiApplication>

#include <cstdio>

#include "platform/version.h"

namespace platform {

namespace {

QStringList ArgumentList(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

void AddHelpAndVersionOptions(QCommandLineParser& parser) {
  parser.addOption({{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                    QStringLiteral("Displays help on commandline options.")});
  parser.addVersionOption();
}

std::optional<int> AnswerWithoutDisplay(QCommandLineParser& parser, int argc, char** argv, const char* programName) {
  if (!parser.parse(ArgumentList(argc, argv))) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", programName, qPrintable(parser.errorText()),
                 programName);
    return 2;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    const QCoreApplication app(argc, argv);  // names the program in the usage line
    std::fputs(qPrintable(parser.helpText()), stdout);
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
