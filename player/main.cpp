// quizplay: the student's program. Opens a quiz and offers one window per kind
// of question; `--dump` prints what it reads from a quiz instead.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include "platform/dialog_service.h"
#include "platform/help_service.h"
#include "platform/media_buttons.h"
#include "platform/print_service.h"
#include "platform/program_launcher.h"
#include "platform/svg_icon.h"
#include "player/main_window.h"
#include "quizfile/quiz_dump.h"

namespace {

void SetUpCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("Brightquill: answer the questions of a homework quiz."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({QStringLiteral("dump"),
                    QStringLiteral("Print what the player reads from <file> as JSON, and exit."),
                    QStringLiteral("file")});
  parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The quiz to open (.thq)."),
                               QStringLiteral("[file]"));
}

int DumpQuiz(const QString& path) {
  const quizfile::ScanResult scan = quizfile::ScanQuizSections(path);
  if (scan.error) {
    std::fprintf(stderr, "quizplay: cannot read %s: %s\n", qPrintable(path), qPrintable(scan.error->reason));
    return 2;
  }
  const QJsonObject dump = quizfile::DumpQuiz(path, scan);
  QTextStream(stdout) << QJsonDocument(dump).toJson(QJsonDocument::Indented);
  return 0;
}

bool WantsWindows(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "--dump" || arg.startsWith("--dump=") || arg == "--help" || arg == "-h" || arg == "-?" ||
        arg == "--version" || arg == "-v" || arg == "--help-all")
      return false;
  }
  return true;
}

void SetUpApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("quizplay"));
  QCoreApplication::setOrganizationName(QStringLiteral("Brightquill"));
  QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

}  // namespace

int main(int argc, char** argv) {
  // The dump, help and version need no display.
  std::unique_ptr<QCoreApplication> app =
      WantsWindows(argc, argv) ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  SetUpApplication();
  QCommandLineParser parser;
  SetUpCommandLine(parser);
  parser.process(*app);
  if (parser.isSet(QStringLiteral("dump"))) return DumpQuiz(parser.value(QStringLiteral("dump")));

  // Every window of the program carries its icon, also those that do not set
  // one themselves: the true/false and fill-in windows, boxes, help and video.
  QApplication::setWindowIcon(platform::SvgIcon(player::kPlayerIcon));

  player::QuizContext context;
  platform::QtDialogService dialogs;
  platform::HelpWindowService help;
  platform::ProcessLauncher launcher;
  platform::ModulePrintService printer(dialogs, player::kPlayerTitle, QCoreApplication::applicationDirPath());
  player::PlayerServices services{context,
                                  dialogs,
                                  help,
                                  launcher,
                                  platform::MediaControlsFrom(QCoreApplication::applicationDirPath()),
                                  QCoreApplication::applicationDirPath(),
                                  QString(),
                                  &printer,
                                  {}};

  player::MainQuizWindow window(services);
  dialogs.setParent(&window);
  const QStringList files = parser.positionalArguments();
  window.startUp(files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath());
  window.show();
  return app->exec();
}
