#include "quizfile/true_false.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "quizfile/line_reader.h"
#include "quizfile/section_body.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

constexpr char kNoPoint[] = QT_TRANSLATE_NOOP("quizfile::TrueFalseSection", "no . where one expected");
constexpr char kNoAnswer[] = QT_TRANSLATE_NOOP(
    "quizfile::TrueFalseSection", "Mistake in question file. No right answer indicated for this question.");

// Walks the body of a section once the marker has been found. The current
// question is 0 until a question line with a usable slot number has been read;
// "url." and "mm." lines store nothing while it is 0.
class TrueFalseBodyReader {
 public:
  TrueFalseBodyReader(QuizLineReader& reader, MessageSink& sink, TrueFalseSection& section)
      : reader_(reader), sink_(sink), section_(section) {}

  // False when the section breaks off at a line without a point.
  bool read() {
    while (!reader_.atEnd()) {
      const QStringView line = TrimBlanksView(reader_.readLineView());
      if (line.isEmpty()) continue;
      // The file's last line is never content, unless it is an answer line.
      if (reader_.atEnd() || HoldsEnd(line)) return true;
      if (!HoldsChar(line, u'.')) {
        sink_.showMessage(QCoreApplication::translate("quizfile::TrueFalseSection", kNoPoint));
        return false;
      }
      const QStringView lastRead = readEntry(line);
      if (HoldsEnd(lastRead)) return true;
    }
    return true;
  }

 private:
  // Interprets one entry that starts with `line` and returns the line read last.
  QStringView readEntry(QStringView line) {
    const QStringView head = HeadBeforeFirstPointView(line);
    if (const std::optional<int> number = HeadNumber(head)) return readQuestion(*number, line);
    if (current_ != 0) TakeAttachment(line, section_.slot(current_));
    return line;
  }

  // The answer line always follows, whatever it holds. A number that names no
  // slot is passed over with its answer line, so that the lines after it stay
  // in step and its "url." and "mm." lines land nowhere.
  QStringView readQuestion(int number, QStringView line) {
    const QStringView answerLine = TrimBlanksView(reader_.readLineView());
    if (!TrueFalseSection::isSlot(number)) {
      current_ = 0;
      return answerLine;
    }
    current_ = number;
    TrueFalseQuestion& question = section_.slot(number);
    AssignText(question.text, TextAfterFirstPointView(line));
    const QString answer = TrueFalseAnswer(answerLine);
    if (answer.isEmpty())
      sink_.showMessage(QCoreApplication::translate("quizfile::TrueFalseSection", kNoAnswer));
    else
      question.answer = answer;
    // Repeated numbers can count past the table; the window never offers more
    // slots than there are.
    section_.questionCount = std::min(section_.questionCount + 1, TrueFalseSection::kMaxQuestions);
    return answerLine;
  }

  QuizLineReader& reader_;
  MessageSink& sink_;
  TrueFalseSection& section_;
  int current_ = 0;
};

}  // namespace

namespace {

// Whether `text` lower-cased is `word`, a word of small letters a to z. Only
// the capitals A to Z lower-case to those letters, so no string is built.
bool IsWordInAnyCase(QStringView text, QLatin1StringView word) {
  if (text.size() != word.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const char16_t small = (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
    if (small != char16_t(word[i].unicode())) return false;
  }
  return true;
}

}  // namespace

QString TrueFalseAnswer(QStringView answerLine) {
  const QStringView start = TrimBlanksView(answerLine.left(5));
  if (IsWordInAnyCase(start, QLatin1StringView("true")) || IsWordInAnyCase(start, QLatin1StringView("t")))
    return QStringLiteral("true");
  if (IsWordInAnyCase(start, QLatin1StringView("false")) || IsWordInAnyCase(start, QLatin1StringView("f")))
    return QStringLiteral("false");
  return QString();
}

SectionRead<TrueFalseSection> ReadTrueFalseSection(const QString& quizPath, MessageSink& sink) {
  return ReadFirstSection<TrueFalseSection>(
      quizPath, SectionKind::TrueFalse, sink, [&sink](QuizLineReader& lines, TrueFalseSection& section) {
        return TrueFalseBodyReader(lines, sink, section).read() ? ReadOutcome::Read : ReadOutcome::Failed;
      });
}

QJsonObject SectionJson(const TrueFalseSection& section) {
  return QuestionsJson(section, [](const TrueFalseQuestion& question) {
    return QJsonObject{{QStringLiteral("text"), question.text},
                       {QStringLiteral("answer"), question.answer},
                       {QStringLiteral("infoUrl"), question.infoUrl},
                       {QStringLiteral("mediaFile"), question.mediaFile}};
  });
}

QString TrueFalseLayout(const SectionItems& items) {
  QString text = MarkerLine(SectionKind::TrueFalse);
  int number = 0;
  for (const QStringList& item : items) {
    AddLabelledLine(text, QString::number(++number), item.value(0));
    text += item.value(1) + kCrLf;
    text += QStringLiteral("url. ") + kCrLf + QStringLiteral("mm. ") + kCrLf;
  }
  text += kCrLf + kCrLf + EndLine();
  return text;
}

QString TrueFalseSkeleton(int count) { return TrueFalseLayout(SectionItems(count)); }

}  // namespace quizfile
