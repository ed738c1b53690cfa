// quizplay: the student's program. Opens a quiz and offers one window per kind
// of question; `--dump` prints what it reads from a quiz instead.

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QJsonDocument>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <optional>

#include "platform/dialog_service.h"
#include "platform/help_service.h"
#include "platform/media_buttons.h"
#include "platform/on_screen.h"
#include "platform/print_service.h"
#include "platform/program_data.h"
#include "platform/program_start.h"
#include "platform/program_launcher.h"
#include "platform/svg_icon.h"
#include "platform/translations.h"
#include "player/extra_time.h"
#include "player/main_window.h"
#include "quizfile/quiz_dump.h"

namespace {

void SetUpCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("quizplay::CommandLine", "Brightquill: answer the questions of a homework quiz."));
  platform::AddHelpAndVersionOptions(parser);
  //: Keep <file>: it names the option's value, "file", shown beside it.
  parser.addOption({QStringLiteral("dump"),
                    QCoreApplication::translate("quizplay::CommandLine",
                                                "Print what the player reads from <file> as JSON, and exit."),
                    QStringLiteral("file")});
  //: Keep <percent> and "unlimited": they are what the option takes.
  parser.addOption({QStringLiteral("extra-time"),
                    QCoreApplication::translate("quizplay::CommandLine",
                                                "Give <percent> more time on a quiz with a time limit, or "
                                                "\"unlimited\"; this comes before extra-time in "
                                                "~/.config/Brightquill/quizplay.conf, which comes before "
                                                "/etc/xdg/Brightquill/quizplay.conf."),
                    QStringLiteral("percent")});
  parser.addPositionalArgument(QStringLiteral("file"),
                               QCoreApplication::translate("quizplay::CommandLine", "The quiz to open (.thq)."),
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

}  // namespace

int main(int argc, char** argv) {
  // Past the file-size limit a draft's write then fails and the essay window
  // says why, instead of the signal ending the program with the answers.
  std::signal(SIGXFSZ, SIG_IGN);
  QCommandLineParser parser;
  if (const std::optional<int> status =
          platform::AnswerWithoutDisplay(&SetUpCommandLine, parser, argc, argv, "quizplay"))
    return *status;
  // The dump needs no display either, and stays in English for the scripts
  // that read it.
  if (parser.isSet(QStringLiteral("dump"))) {
    QCoreApplication app(argc, argv);
    platform::SetApplicationNames("org.brightquill.quizplay");
    return DumpQuiz(parser.value(QStringLiteral("dump")));
  }
  std::optional<QString> extraTime;
  if (parser.isSet(QStringLiteral("extra-time"))) {
    extraTime = parser.value(QStringLiteral("extra-time"));
    if (!player::ParseExtraTime(*extraTime)) {
      std::fprintf(stderr, "quizplay: --extra-time takes a percentage from 0 to %d or \"unlimited\", not \"%s\"\n",
                   player::kMaxExtraTimePercent, qPrintable(*extraTime));
      return 2;
    }
  }
  QApplication app(argc, argv);
  platform::SetApplicationNames("org.brightquill.quizplay");
  platform::LoadTranslations();

  // Every window of the program carries its icon, also those that do not set
  // one themselves: the true/false and fill-in windows, boxes, help and video.
  QApplication::setWindowIcon(platform::SvgIcon(player::kPlayerIcon));

  player::QuizContext context;
  platform::QtDialogService dialogs;
  platform::HelpWindowService help;
  platform::ProcessLauncher launcher;
  platform::ModulePrintService printer(dialogs, player::kPlayerTitle, QCoreApplication::applicationDirPath());
  player::PlayerServices services{
      context,
      dialogs,
      help,
      launcher,
      printer,
      platform::MediaControlsFrom(QCoreApplication::applicationDirPath()),
      platform::ProgramDataFolder(),
      QString(),
      {},
      nullptr,
      player::ResolveExtraTime({extraTime, player::UserConfigFile(), player::SystemConfigFile()}),
      QString()};

  player::MainQuizWindow window(services);
  dialogs.setParent(&window);
  const QStringList files = parser.positionalArguments();
  window.startUp(files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath());
  platform::KeepOnScreen(&window);
  window.show();
  return app.exec();
}
