#include "quizfile/matching.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "quizfile/line_reader.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

// The slot (1 to 9) that a line's first two characters name, a digit or a
// letter from "a" and a point ("3." and "c." both name slot 3); 0 for none.
int TermSlot(QStringView line) {
  if (line.size() < 2 || line[1] != u'.') return 0;
  const int slot = DigitsNumber(line.first(1)).value_or(0);
  return MatchingSection::isSlot(slot) ? slot : 0;
}

int DefinitionSlot(QStringView line) {
  if (line.size() < 2 || line[1] != u'.') return 0;
  const int slot = line[0].unicode() - u'a' + 1;
  return MatchingSection::isSlot(slot) ? slot : 0;
}

void TakeLine(QStringView line, MatchingSection& section) {
  if (const int term = TermSlot(line)) {
    section.slot(term).term = line.mid(2).toString();
    ++section.termCount;
  } else if (const int definition = DefinitionSlot(line)) {
    section.slot(definition).definition = line.mid(2).toString();
  } else if (line.startsWith(u"ur")) {
    section.infoUrl = line.mid(4).toString();
  }
}

// The section's lines are used up to and including the one holding "|end|";
// the file's last line is never used, since the end of the file is tested
// before a line is looked at.
void ReadBody(QuizLineReader& reader, MatchingSection& section) {
  for (;;) {
    QStringView line;
    while (!reader.atEnd() && (line = TrimBlanksView(reader.readLineView())).isEmpty()) {
    }
    if (reader.atEnd()) return;
    TakeLine(line, section);
    if (HoldsEnd(line)) return;
  }
}

// One side of every pair.
QJsonArray TextsOf(const MatchingSection& section, QString MatchingPair::*side) {
  QJsonArray texts;
  for (const MatchingPair& pair : section) texts.append(pair.*side);
  return texts;
}

}  // namespace

SectionRead<MatchingSection> ReadMatchingSection(const QString& quizPath, MessageSink& sink) {
  SectionRead<MatchingSection> result{ReadOutcome::Read, {}};
  QuizLineReader reader;
  if (!OpenOrReport(reader, quizPath, sink)) return result;
  MatchingSection& section = result.section;
  // Without a section there is nothing to say: the player offers the window
  // only when its scan found the marker.
  const bool found = SeekSection(reader, SectionKind::Matching);
  if (found) ReadBody(reader, section);
  section.infoUrl = TrimBlanks(section.infoUrl);

  if (section.termCount > kMaxMatchingItems) {
    sink.showMessage(QCoreApplication::translate("quizfile::MatchingSection", kTooManyTermsMessage));
    result.outcome = ReadOutcome::TooManyTerms;
    MatchingSection refused;
    refused.infoUrl = section.infoUrl;
    section = refused;
  } else if (found && section.termCount == 0) {
    // Nothing could be placed in the window; say why rather than show an
    // empty board.
    sink.showMessage(QCoreApplication::translate("quizfile::MatchingSection", kNoTermsMessage));
  }
  return result;
}

QJsonObject SectionJson(const MatchingSection& section) {
  QJsonObject dump;
  dump.insert(QStringLiteral("termCount"), section.termCount);
  dump.insert(QStringLiteral("terms"), TextsOf(section, &MatchingPair::term));
  dump.insert(QStringLiteral("definitions"), TextsOf(section, &MatchingPair::definition));
  dump.insert(QStringLiteral("infoUrl"), section.infoUrl);
  return dump;
}

QString MatchingLayout(const SectionItems& items) {
  QString text = MarkerLine(SectionKind::Matching);
  for (qsizetype i = 0; i < items.size(); ++i) AddLabelledLine(text, QString::number(i + 1), items[i].value(0));
  text += kCrLf;
  for (qsizetype i = 0; i < items.size(); ++i)
    AddLabelledLine(text, QChar(u'a' + static_cast<int>(i)), items[i].value(1));
  text += kCrLf + QStringLiteral("url. ") + kCrLf + EndLine();
  return text;
}

QString MatchingSkeleton(int count) { return MatchingLayout(SectionItems(count)); }

}  // namespace quizfile
