#include "quizfile/gift/gift_mapping.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <vector>

#include "quizfile/gift/gift_kind.h"
#include "quizfile/gift/gift_writer.h"
#include "quizfile/quiz_settings.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

// `one` or `many` with the count for %1.
QString Counted(int count, const char* one, const char* many) {
  return GiftReportText(count == 1 ? one : many).arg(count);
}

}  // namespace

QString GiftReportText(const char* text) { return QCoreApplication::translate("quizfile::GiftReport", text); }

QStringList DropCounts::lines() const {
  const std::pair<int, std::pair<const char*, const char*>> things[] = {
      {titles,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 title."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 titles.")}},
      {feedback,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 feedback text."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 feedback texts.")}},
      {weights,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 answer weight."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 answer weights.")}},
      {otherAnswers,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 further accepted answer."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 further accepted answers.")}},
      {distractors,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 matching distractor."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 matching distractors.")}},
      {matchingTexts,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 matching question text."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 matching question texts.")}},
      {categories,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 category line."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 category lines.")}},
      {infoPages,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 more-information page."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 more-information pages.")}},
      {mediaFiles,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 media file."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 media files.")}},
  };
  QStringList lines;
  for (const auto& [count, words] : things)
    if (count > 0) lines.append(Counted(count, words.first, words.second));
  return lines;
}

std::vector<const SectionKindInfo*> KindsInReportOrder() {
  std::vector<const SectionKindInfo*> kinds;
  for (const SectionKindInfo& info : AllSectionKinds()) kinds.push_back(&info);
  std::sort(kinds.begin(), kinds.end(), [](const SectionKindInfo* a, const SectionKindInfo* b) {
    return a->gift->reportPosition < b->gift->reportPosition;
  });
  return kinds;
}

namespace {

// The reason a question is left out when its section already holds `most`.
QString SectionFullReason(const GiftKindMapping& kind, int most) {
  //: %1 is the count, %2 the kind of question, e.g. "true/false".
  return QCoreApplication::translate("quizfile::GiftReport",
                                     "the quiz already holds %1 %2 questions, the most it can hold")
      .arg(QString::number(most), GiftReportText(kind.name));
}

}  // namespace

std::optional<QString> ImportedSection::take(const GiftKindMapping& kind, int most, const QStringList& item) {
  if (carried == most) return SectionFullReason(kind, most);
  items.append(item);
  ++carried;
  return std::nullopt;
}

QString TextWithGap(const GiftQuestion& question, bool gapAtEnd) {
  if (question.blankAt)
    return question.text.first(*question.blankAt) + kImportedGap + question.text.sliced(*question.blankAt);
  if (!gapAtEnd) return question.text;
  return question.text.isEmpty() ? kImportedGap : question.text + u' ' + kImportedGap;
}

bool FullyRight(const GiftAnswer& answer) { return answer.right && (!answer.weight || *answer.weight == 100); }

GiftAnswer RightOrWrongAnswer(const QString& text, bool right, const QString& target) {
  GiftAnswer answer;
  answer.text = text;
  answer.right = right;
  answer.matchTarget = target;
  return answer;
}

namespace {

// The count of each kind carried over, in the report's order.
QString CarriedSummary(const KindCounts& carried) {
  QStringList parts;
  for (const SectionKindInfo* info : KindsInReportOrder())
    if (!info->listedOnlyWhenPresent || carried[info->kind] > 0)
      parts.append(GiftReportText(info->gift->carriedText).arg(carried[info->kind]));
  //: %1 lists each kind's count, e.g. "5 multiple choice, 2 true/false".
  return QCoreApplication::translate("quizfile::GiftReport", "Carried over: %1.").arg(parts.join(QStringLiteral(", ")));
}

// ---- GIFT to quiz ---------------------------------------------------------

// Every text the question would put into the quiz.
QStringList QuizTexts(const GiftQuestion& question) {
  QStringList texts{question.text};
  for (const GiftAnswer& answer : question.answers) texts << answer.text << answer.matchTarget;
  return texts;
}

// A text holding a marker or "|end|" would open or close a section in the
// middle of the quiz and garble everything after it.
bool HoldsSectionMark(const QStringList& texts) {
  for (const QString& text : texts) {
    if (text.contains(QStringView(kEndMarker))) return true;
    for (const SectionKindInfo& info : AllSectionKinds())
      if (text.contains(QStringView(info.marker))) return true;
  }
  return false;
}

// Why a GIFT question that becomes no kind is left out.
QString NoFormReason(GiftKind kind) {
  switch (kind) {
    case GiftKind::Numerical:
      return QCoreApplication::translate("quizfile::GiftReport",
                                         "a numerical question has no form in a Brightquill quiz");
    case GiftKind::MultipleResponse:
      return QCoreApplication::translate(
          "quizfile::GiftReport",
          "a multiple-response question (several weighted right answers) has no form in a Brightquill quiz");
    default:
      return QCoreApplication::translate("quizfile::GiftReport",
                                         "a description without an answer block has no form in a Brightquill quiz");
  }
}

class Importer {
 public:
  void take(const GiftQuestion& question) {
    if (HoldsSectionMark(QuizTexts(question))) {
      leaveOut(question,
               QCoreApplication::translate("quizfile::GiftReport",
                                           "its text holds a section marker or \"|end|\", which would break the quiz"));
      return;
    }
    const std::optional<QString> reason = carry(question);
    if (reason) {
      leaveOut(question, *reason);
      return;
    }
    if (!question.title.isEmpty()) ++drops.titles;
    if (!question.generalFeedback.isEmpty()) ++drops.feedback;
    drops.feedback += static_cast<int>(question.truthFeedback.size());
  }

  void leaveOut(int line, const QString& name, const QString& reason) {
    leftOut.emplace(line, QCoreApplication::translate("quizfile::GiftReport", "Line %1: \"%2\" left out: %3.")
                              .arg(QString::number(line), name, reason));
  }

  // Each section that holds an item, as the creator lays it out.
  QString quizText() const {
    QStringList texts;
    for (const SectionKindInfo* info : KindsInReportOrder())
      if (const SectionItems& items = sections[KindIndex(info->kind)].items; !items.isEmpty())
        texts.append(info->layout(items));
    return texts.join(kCrLf);
  }

  KindCounts carried() const {
    KindCounts counts;
    for (const SectionKindInfo& info : AllSectionKinds()) counts[info.kind] = sections[KindIndex(info.kind)].carried;
    return counts;
  }

  std::array<ImportedSection, kKindCount> sections;
  DropCounts drops;
  std::multimap<int, QString> leftOut;  // by line

 private:
  void leaveOut(const GiftQuestion& question, const QString& reason) {
    leaveOut(question.line, question.name(), reason);
  }
  std::optional<QString> carry(const GiftQuestion& question) {
    for (const SectionKindInfo& info : AllSectionKinds())
      if (info.gift->claims && info.gift->claims(question))
        return info.gift->carry(question, sections[KindIndex(info.kind)], drops);
    for (const SectionKindInfo& info : AllSectionKinds())
      if (info.gift->giftKind == question.kind)
        return info.gift->carry(question, sections[KindIndex(info.kind)], drops);
    return NoFormReason(question.kind);
  }
};

}  // namespace

QStringList GiftReport::lines() const { return leftOut + dropped + QStringList{summary}; }

int GiftImport::exitCode() const {
  if (!quizText) return kConvertedNothing;
  return report.complete() ? kConvertedAll : kConvertedPart;
}

GiftImport ImportGift(const GiftDocument& document) {
  Importer importer;
  for (const GiftQuestion& question : document.questions) importer.take(question);
  for (const GiftProblem& problem : document.problems) importer.leaveOut(problem.line, problem.name, problem.reason);
  importer.drops.categories = document.categories;
  GiftImport result;
  for (const auto& line : importer.leftOut) result.report.leftOut.append(line.second);
  result.report.dropped = importer.drops.lines();
  result.report.summary = CarriedSummary(importer.carried());
  if (!document.questions.empty()) result.quizText = importer.quizText();
  return result;
}

// ---- quiz to GIFT ---------------------------------------------------------

namespace {

// The gap the creator writes, "[         ]": a "[" and a "]" with nothing but
// blanks between them. Where it stands, or -1.
qsizetype GapPosition(const QString& text, qsizetype& length) {
  for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', open + 1)) {
    qsizetype close = open + 1;
    while (close < text.size() && text[close] == u' ') ++close;
    if (close < text.size() && text[close] == u']') {
      length = close - open + 1;
      return open;
    }
  }
  return -1;
}

// The block stands where the sentence's gap stood (a missing-word question);
// with the gap at the very end, or none, the block ends the question.
void SetTextAroundGap(GiftQuestion& question, const QString& sentence) {
  qsizetype gapLength = 0;
  const qsizetype gap = GapPosition(sentence, gapLength);
  if (gap < 0) {
    question.text = sentence;
  } else if (gap + gapLength == sentence.size()) {
    question.text = sentence.first(gap).trimmed();
  } else {
    question.text = sentence.first(gap) + sentence.sliced(gap + gapLength);
    question.blankAt = gap;
  }
}

}  // namespace

void GiftExporter::countAttachments(const QString& infoUrl, const QString& mediaFile) {
  if (!infoUrl.isEmpty()) ++drops_.infoPages;
  if (!mediaFile.isEmpty()) ++drops_.mediaFiles;
}

void GiftExporter::leaveOut(const GiftKindMapping& kind, int number, const QString& text, const QString& reason) {
  const QString words = FirstWords(text);
  const QString name = words.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(words);
  //: %1 is the kind of question, e.g. "Multiple choice", %2 its number, %3 its first words with a blank before
  //: them (or nothing), %4 the reason.
  leftOut_.append(QCoreApplication::translate("quizfile::GiftReport", "%1 question %2%3 left out: %4.")
                      .arg(GiftReportText(kind.questionName), QString::number(number), name, reason));
}

bool GiftExporter::countComplete(const GiftKindMapping& kind, int number, const QString& text, const QString& part,
                                 const QString& partMissing) {
  countQuestion();
  if (!text.isEmpty() && !part.isEmpty()) return true;
  leaveOut(kind, number, text,
           text.isEmpty() ? QCoreApplication::translate("quizfile::GiftReport", "it has no text") : partMissing);
  return false;
}

void GiftExporter::sectionUnread(const GiftKindMapping& kind, const QStringList& messages) {
  leftOut_.append(QCoreApplication::translate("quizfile::GiftReport", "The %1 section could not be read: %2")
                      .arg(GiftReportText(kind.name),
                           messages.isEmpty() ? QCoreApplication::translate("quizfile::GiftReport", "it is broken.")
                                              : messages.last()));
}

GiftQuestion& GiftExporter::add(SectionKind from, GiftKind kind, const QString& text) {
  ++carried_[from];
  GiftQuestion& question = questions_.emplace_back();
  question.kind = kind;
  if (kind == GiftKind::ShortAnswer || kind == GiftKind::MultipleChoice)
    SetTextAroundGap(question, text);
  else
    question.text = text;
  return question;
}

int GiftExport::exitCode() const {
  if (!giftText) return kConvertedNothing;
  return report.complete() ? kConvertedAll : kConvertedPart;
}

GiftExport ExportGift(const QString& quizPath) {
  GiftExport result;
  const ScanResult scan = ScanQuizSections(quizPath);
  if (scan.error) {
    result.failure = CannotOpenQuizMessage(quizPath, scan.error->reason);
    return result;
  }
  GiftExporter exporter(quizPath);
  for (const SectionKindInfo* info : KindsInReportOrder())
    if (scan.contains(info->kind)) info->gift->exportSection(exporter);
  result.report.leftOut = exporter.leftOut();
  result.report.dropped = exporter.drops().lines();
  if (QuizSettingsPresent(quizPath))
    result.report.dropped.append(
        QCoreApplication::translate("quizfile::GiftReport",
                                    "The settings section (time limit, shuffling, pass mark) is left out: GIFT "
                                    "has no place for it."));
  result.report.summary = CarriedSummary(exporter.carried());
  if (exporter.quizQuestions() == 0 && exporter.leftOut().isEmpty()) {
    result.failure =
        QCoreApplication::translate("quizfile::GiftReport", "The quiz %1 holds no question.").arg(quizPath);
    return result;
  }
  result.giftText = WriteGift(exporter.questions());
  return result;
}

}  // namespace quizfile
