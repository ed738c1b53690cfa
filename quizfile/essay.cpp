#include "quizfile/essay.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "quizfile/line_reader.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

constexpr QLatin1String kUrlHead("url.");

// Handles one trimmed body line. `linesRead` counts every question line, also
// those beyond the table, so that a url line after the 21st question line is
// not taken for the 20th question's target.
void HandleBodyLine(QStringView line, EssaySection& section, int& linesRead) {
  const QStringView head = EssayHead(line);
  if (const std::optional<int> number = EssayQuestionNumber(head)) {
    section.slot(*number).text = line.mid(head.size()).toString();
    ++linesRead;
  } else if (head == kUrlHead) {
    // Before the first question there is no slot to give the target to.
    if (EssaySection::isSlot(linesRead)) section.slot(linesRead).infoUrl = line.mid(kUrlHead.size()).toString();
  }
}

// One field of every slot.
QJsonArray ToJson(const EssaySection& section, QString EssayQuestion::*field) {
  QJsonArray texts;
  for (const EssayQuestion& question : section) texts.append(question.*field);
  return texts;
}

}  // namespace

QString EssaySection::question(int number) const { return isSlot(number) ? slot(number).text : QString(); }

QString EssaySection::infoTarget(int number) const { return isSlot(number) ? slot(number).infoUrl : QString(); }

QStringView EssayHead(QStringView line) {
  const qsizetype point = line.indexOf(u'.');
  return point < 0 ? QStringView() : TrimBlanksView(line.left(point + 1));
}

std::optional<int> EssayQuestionNumber(QStringView head) {
  // Digits without a leading zero and a point: "1." to "20." and no other.
  if (!head.endsWith(u'.') || head.startsWith(u'0')) return std::nullopt;
  const std::optional<int> number = DigitsNumber(head.chopped(1));
  if (!number || !EssaySection::isSlot(*number)) return std::nullopt;
  return number;
}

SectionRead<EssaySection> ReadEssaySection(const QString& quizPath, MessageSink& sink) {
  SectionRead<EssaySection> read;
  QuizLineReader reader;
  if (!OpenOrReport(reader, quizPath, sink)) return read;
  if (!SeekSection(reader, SectionKind::Essay)) {
    sink.showMessage(QCoreApplication::translate("quizfile::EssaySection", "error in file"));
    return read;
  }
  EssaySection& section = read.section;
  int linesRead = 0;
  while (!reader.atEnd()) {
    const QStringView line = TrimBlanksView(reader.readLineView());
    // The last line of the file is never used; a section closed by its
    // "|end|" line loses nothing by this.
    if (reader.atEnd()) break;
    if (line.isEmpty()) continue;
    HandleBodyLine(line, section, linesRead);
    if (HoldsEnd(line)) break;
  }
  section.questionCount = std::min(linesRead, kMaxEssayQuestions);
  read.outcome = ReadOutcome::Read;
  return read;
}

QJsonObject SectionJson(const EssaySection& section) {
  QJsonObject dump;
  dump.insert(QStringLiteral("questionCount"), section.questionCount);
  dump.insert(QStringLiteral("questions"), ToJson(section, &EssayQuestion::text));
  dump.insert(QStringLiteral("infoUrl"), ToJson(section, &EssayQuestion::infoUrl));
  return dump;
}

QString EssayLayout(const SectionItems& items) {
  QString text = MarkerLine(SectionKind::Essay);
  int number = 0;
  for (const QStringList& item : items) {
    AddLabelledLine(text, QString::number(++number), item.value(0));
    text += QStringLiteral("url. ") + kCrLf + kCrLf;
  }
  text += EndLine();
  return text;
}

QString EssaySkeleton(int count) { return EssayLayout(SectionItems(count)); }

}  // namespace quizfile
