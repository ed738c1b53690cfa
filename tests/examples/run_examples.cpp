// Runs the examples of one file in tests/examples/ against the built programs:
// each example's quiz is written to a temporary file, the program named by
// each expectation runs on it, and the JSON it prints must hold the expected
// value at the expectation's pointer. The format is in tests/examples/README.md.
//
//   run_examples <program folder> <examples file>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>
#include <vector>

namespace {

// The space after the marks is part of both heads, so a line of "===" alone is an ordinary line.
const QString kExampleHead = QStringLiteral("=== ");
const QString kExpectationHead = QStringLiteral("--- ");
const QString kNoLineEnd = QStringLiteral("<no line end>");
const QString kExitStatus = QStringLiteral("(exit status)");

// How a command is started: the program's file name within the program folder, and its options.
// The two are kept apart because QProcess takes them separately.
struct Command {
  QString program;
  QStringList options;  // the quiz's path follows them
};

// The two commands an expectation may name, as it names them.
const std::pair<QString, Command> kCommands[] = {
    {QStringLiteral("quizplay --dump"), {QStringLiteral("quizplay"), {QStringLiteral("--dump")}}},
    {QStringLiteral("quizmake --check --json"),
     {QStringLiteral("quizmake"), {QStringLiteral("--check"), QStringLiteral("--json")}}},
};

struct Expectation {
  // Counted from 1 in the examples file, so that a failure is reported as file:line.
  int line = 0;
  QString commandText;  // e.g. "quizplay --dump"
  QString pointer;      // e.g. "/essay/messages"; empty for the whole output
  // The lines are joined again and parsed as one JSON value, which may therefore span several
  // lines.
  QStringList json;
};

struct Example {
  int line = 0;
  QString title;
  QStringList quizLines;
  // False leaves out the line end after the last quiz line, for quizzes that stop in mid-line.
  bool lastLineEnded = true;
  std::vector<Expectation> expectations;
};

// The part decides how the next line is read. It is Quiz or Json only once an example has been
// added, and Json only once that example has an expectation, so TakeLine can call back() on both
// lists.
struct ParseState {
  std::vector<Example> examples;
  enum class Part { Commentary, Quiz, Json } part = Part::Commentary;
};

// True for any line with the expectation head, even when its command is unknown: the line must
// still end the quiz and be reported.
bool StartsExpectation(const QString& line, Expectation& expectation) {
  if (!line.startsWith(kExpectationHead)) return false;
  const QString rest = line.mid(kExpectationHead.size());
  for (const auto& [text, command] : kCommands) {
    // The name must be the whole rest or be followed by a space, so "quizplay --dumpx" does not
    // pass for "quizplay --dump".
    if (rest != text && !rest.startsWith(text + u' ')) continue;
    expectation.commandText = text;
    // For "--- quizplay --dump /essay/messages" the rest after the 15 characters of the name is "
    // /essay/messages", and trimming leaves the pointer.
    expectation.pointer = rest.mid(text.size()).trimmed();
    return true;
  }
  expectation.commandText = rest;  // unknown: reported when the example runs
  return true;
}

void TakeLine(ParseState& state, const QString& line, int number) {
  using Part = ParseState::Part;
  // Tested before the part is looked at, so an example head starts a new example anywhere, even
  // inside a quiz or JSON. A quiz can therefore hold no line that begins with either head.
  if (line.startsWith(kExampleHead)) {
    state.examples.push_back({number, line.mid(kExampleHead.size()).trimmed(), {}, true, {}});
    state.part = Part::Quiz;
    return;
  }
  // Text before the first example is skipped, and so is everything between a blank line after the
  // JSON and the next example head. Expectations of one example must therefore follow each other
  // without a blank line.
  if (state.part == Part::Commentary) return;
  Example& example = state.examples.back();
  Expectation expectation{number, {}, {}, {}};
  if (StartsExpectation(line, expectation)) {
    example.expectations.push_back(expectation);
    state.part = Part::Json;
  } else if (state.part == Part::Quiz) {
    // Quiz lines are kept as they stand, blank ones too. Two visible signs stand for characters
    // hard to see in a text file: U+2192 becomes a tab and U+240A a lone line feed, which stays
    // inside its line while QuizText ends the lines with CR LF.
    if (line == kNoLineEnd)
      example.lastLineEnded = false;
    else
      example.quizLines.append(QString(line).replace(QChar(0x2192), u'\t').replace(QChar(0x240A), u'\n'));
  } else if (line.trimmed().isEmpty()) {
    state.part = Part::Commentary;
  } else {
    example.expectations.back().json.append(line);
  }
}

std::vector<Example> ParseExamples(const QString& text) {
  ParseState state;
  const QStringList lines = text.split(u'\n');
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    // An examples file saved with CR LF reads the same. A CR left here would double the one
    // QuizText adds and hide the "<no line end>" mark.
    if (line.endsWith(u'\r')) line.chop(1);
    TakeLine(state, line, i + 1);
  }
  return state.examples;
}

// Lines "a" and "b" give "a\r\nb\r\n", or "a\r\nb" when the last line is not ended. An example
// without quiz lines gives an empty file.
QString QuizText(const Example& example) {
  QString text = example.quizLines.join(QStringLiteral("\r\n"));
  if (example.lastLineEnded && !example.quizLines.isEmpty()) text += QStringLiteral("\r\n");
  return text;
}

QJsonValue EntryCount(const QJsonValue& value) {
  if (value.isArray()) return value.toArray().size();
  if (value.isObject()) return value.toObject().size();
  return QJsonValue(QJsonValue::Undefined);
}

// The value at a JSON pointer ("/a/0/b"), or the number of entries for a
// last token "#"; undefined when there is none.
QJsonValue At(QJsonValue value, const QString& pointer) {
  if (pointer.isEmpty()) return value;
  // The leading slash is dropped first, or the split would begin with an empty token: "/a/0/b"
  // gives "a", "0", "b".
  const QStringList tokens = pointer.mid(1).split(u'/');
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    QString token = tokens[i];
    // Only the last token counts entries; a "#" earlier in the pointer is an ordinary key.
    if (token == u"#" && i == tokens.size() - 1) return EntryCount(value);
    // "~1" must be replaced before "~0": "~01" then gives "~1" as it should, where the other order
    // would turn it into "/".
    token.replace(QStringLiteral("~1"), QStringLiteral("/")).replace(QStringLiteral("~0"), QStringLiteral("~"));
    if (value.isArray()) {
      bool isIndex = false;
      const int index = token.toInt(&isIndex);
      value = isIndex && index >= 0 && index < value.toArray().size() ? value.toArray().at(index) : QJsonValue();
    } else {
      // A string, number or null turns into an empty object here, so a pointer that goes deeper
      // than the output ends as undefined.
      value = value.toObject().value(token);
    }
  }
  return value;
}

// Any JSON text, also a lone string or number.
std::optional<QJsonValue> ParseJson(const QString& text) {
  QJsonParseError error;
  // QJsonDocument takes only an array or object at the top, so the text is wrapped in an array: 7
  // is parsed as [7]. The size test then refuses an empty text, which gives [], and "1,2", which
  // gives two values.
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + "]", &error);
  if (error.error != QJsonParseError::NoError || document.array().size() != 1) return std::nullopt;
  return document.array().at(0);
}

QString Shown(const QJsonValue& value) {
  // Asked first, because an array would carry an undefined value as null and the report could not
  // tell the two apart.
  if (value.isUndefined()) return QStringLiteral("(nothing)");
  const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
  return text.mid(1, text.size() - 2);  // without the array that carried the value
}

struct Run {
  bool ended = false;
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

Run RunCommand(const QString& programFolder, const Command& command, const QString& quizPath) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without these two variables the programs run as on a machine with no display, so the commands
  // must do their work without one.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  process.setProcessEnvironment(environment);
  process.start(programFolder + u'/' + command.program, command.options + QStringList{quizPath});
  // A program that cannot start, crashes or runs longer than 30 seconds counts as not ended. One
  // still running is killed when the process object goes out of scope.
  const bool ended = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
  return {ended, ended ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

// The pointer leads into kCommands and stays valid for the whole run; null means an unknown
// command.
const Command* CommandNamed(const QString& text) {
  for (const auto& [name, command] : kCommands)
    if (name == text) return &command;
  return nullptr;
}

// The reason the expectation is not met; empty when it is.
QString Check(const Expectation& expectation, const QString& programFolder, const QString& quizPath) {
  const Command* command = CommandNamed(expectation.commandText);
  if (!command) return QStringLiteral("unknown command \"%1\"").arg(expectation.commandText);
  // The expected JSON is parsed before the program runs, so a mistake in the examples file is
  // reported as such and not as a wrong output.
  const std::optional<QJsonValue> expected = ParseJson(expectation.json.join(u'\n'));
  if (!expected) return QStringLiteral("the expected output is not JSON");
  const Run run = RunCommand(programFolder, *command, quizPath);
  if (!run.ended) return QStringLiteral("the program did not end: %1").arg(QString::fromUtf8(run.err));
  if (expectation.pointer == kExitStatus) {
    // An expected value that is no whole number becomes -1, which no program that ended normally
    // returns.
    if (run.exitCode == expected->toInt(-1)) return QString();
    return QStringLiteral("expected exit status %1 but got %2").arg(Shown(*expected)).arg(run.exitCode);
  }
  // From here on the exit status plays no part: a program that fails but prints the expected JSON
  // meets the expectation.
  const std::optional<QJsonValue> output = ParseJson(QString::fromUtf8(run.out));
  if (!output) return QStringLiteral("the program printed no JSON: %1").arg(QString::fromUtf8(run.err));
  const QJsonValue actual = At(*output, expectation.pointer);
  if (actual == *expected) return QString();
  return QStringLiteral("expected\n%1\nbut got\n%2").arg(Shown(*expected), Shown(actual));
}

// Returns 0 when every expectation is met, 1 when something failed or the file holds no example,
// and 2 when a file cannot be read or written.
int RunExamples(const QString& programFolder, const QString& examplesPath) {
  QTextStream out(stdout);
  QFile file(examplesPath);
  if (!file.open(QIODevice::ReadOnly)) {
    out << "cannot read " << examplesPath << '\n';
    return 2;
  }
  const std::vector<Example> examples = ParseExamples(QString::fromUtf8(file.readAll()));
  int failed = 0;
  int checked = 0;
  for (const Example& example : examples) {
    // One folder for each example, removed with its quiz at the end of the loop's turn, after all
    // its expectations have run.
    QTemporaryDir folder;
    const QString quizPath = folder.filePath(QStringLiteral("quiz.thq"));
    QFile quiz(quizPath);
    if (!quiz.open(QIODevice::WriteOnly) || quiz.write(QuizText(example).toUtf8()) < 0) return 2;
    // Closing writes out what QFile still buffers; the programs open the quiz by its path and must
    // find it whole.
    quiz.close();
    // An example that checks nothing counts as failed, so a mistyped expectation head cannot pass
    // unnoticed.
    if (example.expectations.empty()) {
      ++failed;
      out << examplesPath << ':' << example.line << ": " << example.title << ": no expectation\n";
    }
    for (const Expectation& expectation : example.expectations) {
      ++checked;
      const QString reason = Check(expectation, programFolder, quizPath);
      if (reason.isEmpty()) continue;
      ++failed;
      out << examplesPath << ':' << expectation.line << ": " << example.title << " (" << expectation.commandText << ' '
          << expectation.pointer << "): " << reason << '\n';
    }
  }
  out << examples.size() << " examples, " << checked << " expectations, " << failed << " failed\n";
  return failed == 0 && !examples.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  // The program's own name is the first argument, so two given arguments make three.
  if (arguments.size() != 3) {
    QTextStream(stderr) << "usage: run_examples <program folder> <examples file>\n";
    return 2;
  }
  return RunExamples(arguments[1], arguments[2]);
}
