// quizmake: the teacher's program. Opens the editor window; `--check` runs the
// Test command's checks on a quiz without any window, `--import-gift` and
// `--export-gift` convert between GIFT and a quiz, `--print-answer-key` and
// `--print-worksheet` write the quiz's pages as a PDF file, `--export-web`
// writes the quiz as one web page, `--export-scorm` as a package for learning
// platforms; `--results` shows the class results of students' results files.

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <optional>

#include "creator/class_results.h"
#include "creator/editor.h"
#include "creator/gift_pictures.h"
#include "creator/main_window.h"
#include "creator/paper_layout.h"
#include "creator/quiz_file_io.h"
#include "creator/test_command.h"
#include "creator/scorm_package.h"
#include "quizfile/extra_time.h"
#include "creator/web_export.h"
#include "platform/dialog_service.h"
#include "platform/file_save.h"
#include "platform/help_service.h"
#include "platform/on_screen.h"
#include "platform/print_service.h"
#include "platform/program_launcher.h"
#include "platform/program_data.h"
#include "platform/program_start.h"
#include "platform/svg_icon.h"
#include "platform/translations.h"
#include "quizfile/gift/gift_mapping.h"

namespace {

// "quizmake: " and the message on standard error.
void PrintError(const QString& message) {
  std::fputs(qPrintable(QStringLiteral("quizmake: %1\n").arg(message)), stderr);
}

void SetUpCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("quizmake::CommandLine", "Brightquill Creator: write homework quizzes."));
  platform::AddHelpAndVersionOptions(parser);
  //: Keep the option names (--check) and the value names in angle brackets: the command line shows them so.
  parser.addOption(
      {QStringLiteral("check"),
       QCoreApplication::translate("quizmake::CommandLine",
                                   "Run the Test command's checks on <file> and print what they report, then exit.")});
  parser.addOption(
      {QStringLiteral("json"),
       QCoreApplication::translate("quizmake::CommandLine", "With --check: print the report as one JSON object.")});
  parser.addOption({QStringLiteral("import-gift"),
                    QCoreApplication::translate(
                        "quizmake::CommandLine",
                        "Convert the GIFT questions of <gift> into a quiz; the report goes to standard error."),
                    QStringLiteral("gift")});
  parser.addOption(
      {QStringLiteral("export-gift"),
       QCoreApplication::translate("quizmake::CommandLine",
                                   "Convert the quiz <quiz> into GIFT questions; the report goes to standard error."),
       QStringLiteral("quiz")});
  parser.addOption({QStringLiteral("print-answer-key"),
                    QCoreApplication::translate(
                        "quizmake::CommandLine",
                        "Write the answer key of the quiz <quiz> as a PDF file, given with -o, on the locale's paper."),
                    QStringLiteral("quiz")});
  parser.addOption({QStringLiteral("print-worksheet"),
                    QCoreApplication::translate(
                        "quizmake::CommandLine",
                        "Write a worksheet of the quiz <quiz> as a PDF file, given with -o, on the locale's paper."),
                    QStringLiteral("quiz")});
  parser.addOption(
      {QStringLiteral("export-web"),
       QCoreApplication::translate("quizmake::CommandLine",
                                   "Write the quiz <quiz> as one web page that plays it in any browser; the report "
                                   "goes to standard error."),
       QStringLiteral("quiz")});
  parser.addOption(
      {QStringLiteral("export-scorm"),
       QCoreApplication::translate("quizmake::CommandLine",
                                   "Write the quiz <quiz> as a SCORM package for learning platforms (Moodle and the "
                                   "rest); the report goes to standard error."),
       QStringLiteral("quiz")});
  parser.addOption(
      {QStringLiteral("scorm"),
       QCoreApplication::translate("quizmake::CommandLine",
                                   "With --export-scorm: the SCORM version, 1.2 (the default, which every platform "
                                   "imports) or 2004 (4th Edition)."),
       QStringLiteral("version"), QStringLiteral("1.2")});
  parser.addOption(
      {QStringLiteral("extra-time"),
       QCoreApplication::translate("quizmake::CommandLine",
                                   "With --export-scorm: extra time for every student the package is given to, a "
                                   "percentage (25) or unlimited; the platform hands it to the page at launch."),
       QStringLiteral("percent")});
  parser.addOption(
      {QStringLiteral("title"),
       QCoreApplication::translate("quizmake::CommandLine",
                                   "With --export-scorm: the title the platform shows (the quiz's file name by "
                                   "default)."),
       QStringLiteral("text")});
  parser.addOption(
      {{QStringLiteral("o"), QStringLiteral("output")},
       QCoreApplication::translate("quizmake::CommandLine",
                                   "With --import-gift or --export-gift: write to <out> instead of standard output. "
                                   "With --print-answer-key or --print-worksheet: the PDF file to write. "
                                   "With --export-web: the page's file (the quiz's name with .html by default). "
                                   "With --export-scorm: the package's file (the quiz's name with .zip by default)."),
       QStringLiteral("out")});
  parser.addOption(
      {QStringLiteral("language"),
       QCoreApplication::translate("quizmake::CommandLine",
                                   "With --export-web or --export-scorm: the page speaks <lang> (en, de, fr or es) "
                                   "only, instead of the browser's language."),
       QStringLiteral("lang")});
  parser.addOption({QStringLiteral("results"),
                    QCoreApplication::translate("quizmake::CommandLine",
                                                "Print the class results of the results files and folders given as "
                                                "<file> arguments; the report goes to standard error.")});
  parser.addOption({QStringLiteral("csv"),
                    QCoreApplication::translate("quizmake::CommandLine",
                                                "With --results: also write the class table to <out> as CSV."),
                    QStringLiteral("out")});
  parser.addPositionalArgument(QStringLiteral("file"),
                               QCoreApplication::translate("quizmake::CommandLine", "The quiz to load (.thq)."),
                               QStringLiteral("[file]"));
}

// Each kind's count under the kind's JSON key, the key of its section in the
// player's dump too.
QJsonObject CountsAsJson(const creator::QuestionCounts& counts) {
  QJsonObject json;
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds())
    if (!info.listedOnlyWhenPresent || counts.wasChecked(info.kind))
      json.insert(QLatin1String(info.jsonKey), counts[info.kind]);
  return json;
}

QJsonArray FindingsAsJson(const QList<quizfile::Finding>& findings) {
  QJsonArray array;
  for (const quizfile::Finding& finding : findings)
    array.append(QJsonObject{
        {QStringLiteral("text"), finding.text},
        {QStringLiteral("line"), finding.line == quizfile::kNoLine ? QJsonValue() : QJsonValue(finding.line)},
        {QStringLiteral("severity"),
         finding.severity == quizfile::Severity::Warning ? QStringLiteral("warning") : QStringLiteral("error")}});
  return array;
}

// "FILE:LINE: " before a message, as compilers write it, so that editors and
// build logs can jump to the line; "FILE: " for a message about no line; and
// "warning: " after it for a warning, as compilers mark theirs.
QString FindingPrefix(const QString& path, const quizfile::Finding& finding) {
  const QString place = finding.line == quizfile::kNoLine
                            ? path + QStringLiteral(": ")
                            : path + u':' + QString::number(finding.line) + QStringLiteral(": ");
  return finding.severity == quizfile::Severity::Warning ? place + QStringLiteral("warning: ") : place;
}

void PrintReport(const QString& path, const QList<quizfile::Finding>& findings,
                 const std::optional<creator::QuestionCounts>& counts, bool json,
                 const quizfile::QuizSettings& settings = {}) {
  QTextStream out(stdout);
  if (json) {
    QStringList messages;
    // The messages are what the Test command shows in boxes: no warning is one.
    for (const quizfile::Finding& finding : findings)
      if (finding.severity == quizfile::Severity::Error) messages.append(finding.text);
    const QString summary = counts ? creator::TestSummary(*counts) : QString();
    const QJsonObject report{
        {QStringLiteral("messages"), QJsonArray::fromStringList(messages)},
        {QStringLiteral("findings"), FindingsAsJson(findings)},
        {QStringLiteral("questionCounts"), counts ? QJsonValue(CountsAsJson(*counts)) : QJsonValue()},
        {QStringLiteral("summary"), counts ? QJsonValue(summary) : QJsonValue()},
        {QStringLiteral("settings"), quizfile::SettingsJson(settings)}};
    out << QJsonDocument(report).toJson(QJsonDocument::Indented);
    return;
  }
  for (const quizfile::Finding& finding : findings) out << FindingPrefix(path, finding) << finding.text << '\n';
  if (counts) out << creator::TestSummary(*counts);
}

// As if the editor held the file's text and the Test command had just saved
// it there: the same checks, messages collected instead of shown.
int CheckQuiz(const QString& path, bool json) {
  creator::ReadResult read = creator::ReadQuizFile(path);
  if (!read.text) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "cannot read %1: %2").arg(path, read.reason));
    return 2;
  }
  if (read.text->isEmpty()) {
    PrintReport(path, {{creator::NoQuestionsMessage(), quizfile::kNoLine}}, std::nullopt, json);
    return 1;
  }
  // The window checks the file its save has just written, which may differ
  // from FILE (line ends, character set): check a copy written the same way.
  QString saved = creator::SavedFileText(*read.text);
  // From here on only the text as saved counts, and the checks read the copy.
  read.text.reset();
  const QTemporaryDir folder;
  const QString copy = folder.filePath(QFileInfo(path).fileName());
  const creator::FileResult written = creator::WriteQuizFile(copy, saved);
  if (!written.ok) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "cannot check %1: %2").arg(path, written.reason));
    return 2;
  }
  const creator::MarkerFinder holdsMarker = creator::MarkerFinderForText(saved);
  saved.clear();
  quizfile::CollectingMessageSink sink;
  quizfile::QuizSettings settings;
  const creator::QuestionCounts counts = creator::RunSectionChecks(copy, holdsMarker, sink, &settings);
  PrintReport(path, sink.findings, counts, json, settings);
  return sink.messages.isEmpty() ? 0 : 1;
}

void PrintConversionReport(const quizfile::GiftReport& report) {
  QTextStream err(stderr);
  for (const QString& line : report.lines()) err << line << '\n';
}

// The converted text on standard output, or written to `out` in one piece.
// When every question of `source` was left out there is nothing to deliver,
// and `out` keeps what it held.
int DeliverConversion(const QString& text, const QString& source, const QString& out, int exitCode) {
  if (text.isEmpty()) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "nothing carried over from %1").arg(source));
    return quizfile::kConvertedNothing;
  }
  if (out.isEmpty()) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    return exitCode;
  }
  const creator::FileResult written = creator::WriteQuizFile(out, text);
  if (written.ok) return exitCode;
  PrintError(QCoreApplication::translate("quizmake::CommandLine", "cannot write %1: %2").arg(out, written.reason));
  return quizfile::kConvertedNothing;
}

int ImportGift(const QString& path, const QString& out) {
  creator::ReadResult read = creator::ReadQuizFile(path);
  if (!read.text) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "cannot read %1: %2").arg(path, read.reason));
    return quizfile::kConvertedNothing;
  }
  quizfile::GiftImport imported;
  {
    // A left-out line is printed as its question is read: the report of a
    // large bank is as long as the bank and is never held.
    QTextStream err(stderr);
    imported =
        quizfile::ImportGift(*std::move(read.text), {creator::GiftPicturesFor(path, creator::ImportedQuizFolder(out)),
                                                     [&err](const QString& line) { err << line << '\n'; }});
  }
  read.text.reset();
  PrintConversionReport(imported.report);
  if (!imported.quizText) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "%1 holds no GIFT question").arg(path));
    return imported.exitCode();
  }
  return DeliverConversion(*imported.quizText, path, out, imported.exitCode());
}

int ExportGift(const QString& path, const QString& out) {
  const quizfile::GiftExport exported = quizfile::ExportGift(path);
  if (!exported.giftText) {
    PrintError(exported.failure);
    return exported.exitCode();
  }
  PrintConversionReport(exported.report);
  return DeliverConversion(*exported.giftText, path, out, exported.exitCode());
}

// The page beside the quiz by default: "week1.thq" gives "week1.html".
QString DefaultWebPagePath(const QString& quizPath, const QString& suffix = QStringLiteral(".html")) {
  const QFileInfo quiz(quizPath);
  return quiz.dir().filePath(quiz.completeBaseName() + suffix);
}

bool KnownLanguage(const QString& language) {
  if (language.isEmpty() || creator::WebPageLanguages().contains(language)) return true;
  PrintError(QCoreApplication::translate("quizmake::CommandLine", "--language must be one of: %1")
                 .arg(creator::WebPageLanguages().join(QStringLiteral(", "))));
  return false;
}

void PrintLeftOut(const QStringList& leftOut) {
  QTextStream err(stderr);
  for (const QString& line : leftOut) err << line << '\n';
  err.flush();
}

// --extra-time as the package hands it on ("25", "unlimited"), empty when not
// given; nothing, after saying why, for a value no player reads.
std::optional<QString> ExtraTimeOption(const QCommandLineParser& parser) {
  if (!parser.isSet(QStringLiteral("extra-time"))) return QString();
  const QString given = parser.value(QStringLiteral("extra-time"));
  const std::optional<quizfile::ExtraTime> extra = quizfile::ParseExtraTime(given);
  if (!extra) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine",
                                           "--extra-time takes a percentage from 0 to %1 or \"unlimited\", not \"%2\"")
                   .arg(quizfile::kMaxExtraTimePercent)
                   .arg(given));
    return std::nullopt;
  }
  return extra->unlimited ? QStringLiteral("unlimited") : QString::number(extra->percent);
}

int ExportScorm(const QString& path, const QString& out, const QCommandLineParser& parser) {
  const QString language = parser.value(QStringLiteral("language"));
  if (!KnownLanguage(language)) return quizfile::kConvertedNothing;
  const std::optional<creator::ScormVersion> version =
      creator::ScormVersionNamed(parser.value(QStringLiteral("scorm")));
  if (!version) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "--scorm must be 1.2 or 2004"));
    return quizfile::kConvertedNothing;
  }
  const std::optional<QString> extraTime = ExtraTimeOption(parser);
  if (!extraTime) return quizfile::kConvertedNothing;
  const creator::ScormExport exported = creator::ExportScormPackage(
      path, out.isEmpty() ? DefaultWebPagePath(path, QStringLiteral(".zip")) : out,
      {*version, parser.value(QStringLiteral("title")), language, *extraTime}, platform::ProgramDataFolder());
  PrintLeftOut(exported.leftOut);
  if (!exported.package) PrintError(exported.failure);
  return exported.exitCode();
}

int ExportWeb(const QString& path, const QString& out, const QString& language) {
  if (!KnownLanguage(language)) return quizfile::kConvertedNothing;
  const creator::WebExport exported = creator::ExportWebPage(path, out.isEmpty() ? DefaultWebPagePath(path) : out,
                                                             language, platform::ProgramDataFolder());
  PrintLeftOut(exported.leftOut);
  if (!exported.page) PrintError(exported.failure);
  return exported.exitCode();
}

// The table on standard output, the skipped files on standard error; 0 when
// every file was read, 1 when some were skipped, 2 when none was read or the
// CSV could not be written.
int ShowClassResults(const QStringList& filesOrFolders, const QString& csvPath) {
  quizfile::CollectingMessageSink sink;
  const creator::ClassResults results = creator::ReadClassResults(filesOrFolders, sink);
  for (const QString& message : sink.messages) PrintError(message);
  if (results.groups.empty()) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "no results file was read"));
    return 2;
  }
  QTextStream out(stdout);
  for (const QString& line : creator::ClassTableLines(results)) out << line << '\n';
  out.flush();
  if (!csvPath.isEmpty()) {
    const platform::SaveResult saved = platform::SaveWholeFile(csvPath, creator::ClassCsv(results.groups.front()));
    if (!saved.ok) {
      PrintError(
          QCoreApplication::translate("quizmake::CommandLine", "cannot write %1: %2").arg(csvPath, saved.reason));
      return 2;
    }
    if (results.groups.size() > 1)
      PrintError(QCoreApplication::translate("quizmake::CommandLine",
                                             "%1 holds the results of the quiz most files are of; "
                                             "those of other versions are left out")
                     .arg(csvPath));
  }
  return results.filesSkipped > 0 ? 1 : 0;
}

// The pages of `sheet` for the quiz at `path`, written as the PDF file `out`.
// The readers' messages go to standard error, and the status is 1 after
// them, as after --check's.
int PrintSheet(const QString& path, creator::Sheet sheet, const QString& out) {
  if (out.isEmpty()) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "%1 needs -o <out>, the PDF file to write")
                   .arg(sheet == creator::Sheet::AnswerKey ? QStringLiteral("--print-answer-key")
                                                           : QStringLiteral("--print-worksheet")));
    return 2;
  }
  const quizfile::ScanResult scan = quizfile::ScanQuizSections(path);
  if (scan.error) {
    PrintError(
        QCoreApplication::translate("quizmake::CommandLine", "cannot read %1: %2").arg(path, scan.error->reason));
    return 2;
  }
  quizfile::CollectingMessageSink sink;
  const creator::PaperSections sections = creator::ReadPaperSections(path, sink);
  for (const QString& message : sink.messages) PrintError(path + QStringLiteral(": ") + message);
  if (creator::PaperQuestionCount(sections) == 0) {
    PrintError(QCoreApplication::translate("quizmake::CommandLine", "%1 holds no question to print").arg(path));
    return 1;
  }
  const QFileInfo quiz(path);
  const QString error = platform::WriteDocumentPdf(
      QCoreApplication::applicationDirPath(),
      creator::PaperDocument(sheet, sections, {quiz.fileName(), QDate::currentDate(), QLocale::system()}), out,
      quiz.completeBaseName());
  if (!error.isEmpty()) {
    PrintError(error);
    return 2;
  }
  return sink.messages.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Past the file-size limit a write then fails and the save says why,
  // instead of the signal ending the program with the teacher's work.
  std::signal(SIGXFSZ, SIG_IGN);
  QCommandLineParser parser;
  if (const std::optional<int> status =
          platform::AnswerWithoutDisplay(&SetUpCommandLine, parser, argc, argv, "quizmake"))
    return *status;
  const QStringList files = parser.positionalArguments();
  const QString out = parser.value(QStringLiteral("output"));
  if (parser.isSet(QStringLiteral("import-gift")) || parser.isSet(QStringLiteral("export-gift"))) {
    // The conversions need no display either.
    QCoreApplication app(argc, argv);
    platform::SetApplicationNames("org.brightquill.quizmake");
    platform::LoadTranslations();
    if (parser.isSet(QStringLiteral("import-gift")))
      return ImportGift(parser.value(QStringLiteral("import-gift")), out);
    return ExportGift(parser.value(QStringLiteral("export-gift")), out);
  }
  if (parser.isSet(QStringLiteral("export-web")) || parser.isSet(QStringLiteral("export-scorm"))) {
    // The page's texts come from every translation, whatever the teacher's
    // language; the report speaks the teacher's.
    QCoreApplication app(argc, argv);
    platform::SetApplicationNames("org.brightquill.quizmake");
    platform::LoadTranslations();
    if (parser.isSet(QStringLiteral("export-scorm")))
      return ExportScorm(parser.value(QStringLiteral("export-scorm")), out, parser);
    return ExportWeb(parser.value(QStringLiteral("export-web")), out, parser.value(QStringLiteral("language")));
  }
  if (parser.isSet(QStringLiteral("results"))) {
    QCoreApplication app(argc, argv);
    platform::SetApplicationNames("org.brightquill.quizmake");
    platform::LoadTranslations();
    if (files.isEmpty()) {
      PrintError(QCoreApplication::translate("quizmake::CommandLine", "--results needs results files or folders"));
      return 2;
    }
    return ShowClassResults(files, parser.value(QStringLiteral("csv")));
  }
  if (parser.isSet(QStringLiteral("print-answer-key")) || parser.isSet(QStringLiteral("print-worksheet"))) {
    // Pages need fonts, not a display: without a window system chosen, none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::SetApplicationNames("org.brightquill.quizmake");
    platform::LoadTranslations();
    if (parser.isSet(QStringLiteral("print-answer-key")))
      return PrintSheet(parser.value(QStringLiteral("print-answer-key")), creator::Sheet::AnswerKey, out);
    return PrintSheet(parser.value(QStringLiteral("print-worksheet")), creator::Sheet::Worksheet, out);
  }
  if (parser.isSet(QStringLiteral("check"))) {
    // The check needs no display either. Its JSON report stays in English
    // for the scripts that read it.
    QCoreApplication app(argc, argv);
    platform::SetApplicationNames("org.brightquill.quizmake");
    const bool json = parser.isSet(QStringLiteral("json"));
    if (!json) platform::LoadTranslations();
    if (files.size() != 1) {
      PrintError(QCoreApplication::translate("quizmake::CommandLine", "--check needs exactly one quiz file"));
      return 2;
    }
    return CheckQuiz(files.first(), json);
  }
  QApplication app(argc, argv);
  platform::SetApplicationNames("org.brightquill.quizmake");
  platform::LoadTranslations();

  // Qt's raster painter spreads every large fill (the editor's page, a scroll
  // bar) over the global thread pool, which starts a thread per core; one
  // plain-text window gains nothing from them, so the pool keeps one.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  // Every window of the program, the help viewer's too, carries its icon.
  QApplication::setWindowIcon(platform::SvgIcon(QStringLiteral(":/icons/quizmake.svg")));
  platform::QtDialogService dialogs;
  platform::HelpWindowService help;
  platform::ProcessLauncher launcher;
  creator::CreatorWindow window(dialogs, help, launcher, platform::ProgramDataFolder());
  dialogs.setParent(&window);
  platform::KeepOnScreen(&window);
  window.show();
  // The command line as one text, as the window's start-up reads it.
  window.startUp(files.join(u' '));
  return app.exec();
}
