#include "quizfile/gift/gift_mapping.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

#include "quizfile/gift/gift_kind.h"
#include "quizfile/gift/gift_writer.h"
#include "quizfile/line_reader.h"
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
      {images,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 image of HTML text."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 images of HTML text.")}},
      {links,
       {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 link of HTML text."),
        QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 links of HTML text.")}},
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
  lastTaken = ++carried;
  return std::nullopt;
}

QString TextWithGap(const GiftQuestion& question, bool gapAtEnd) {
  if (question.blankAt)
    return question.text.first(*question.blankAt) + kImportedGap + question.text.sliced(*question.blankAt);
  if (!gapAtEnd) return question.text;
  return question.text.isEmpty() ? kImportedGap : question.text + u' ' + kImportedGap;
}

bool FullyRight(const GiftAnswer& answer) { return answer.right && (!answer.weight || *answer.weight == 100); }

namespace {

const GiftAnswer* FirstFullyRight(const GiftQuestion& question) {
  const auto right = std::find_if(question.answers.begin(), question.answers.end(), FullyRight);
  return right == question.answers.end() ? nullptr : &*right;
}

}  // namespace

QString ExplanationOf(const GiftQuestion& question) {
  if (!question.generalFeedback.isEmpty()) return question.generalFeedback;
  // A matching pair's feedback is about the pair, not the section.
  const GiftAnswer* right = FirstFullyRight(question);
  return right && right->matchTarget.isEmpty() ? right->feedback : QString();
}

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
  QStringList texts{question.text, question.generalFeedback};
  for (const GiftAnswer& answer : question.answers) texts << answer.text << answer.matchTarget;
  return texts;
}

// A text holding a marker or "|end|" would open or close a section in the
// middle of the quiz and garble everything after it.
bool HoldsSectionMark(const QStringList& texts) {
  for (const QString& text : texts) {
    // Every marker begins with a bar: most texts hold none and are looked
    // through once.
    if (!text.contains(u'|')) continue;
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

QString FeedbackLines(const QString& explanation, const QStringList& extraAnswers) {
  QString lines;
  if (!explanation.isEmpty()) lines += QStringLiteral("why. ") + explanation + kCrLf;
  for (const QString& answer : extraAnswers) lines += QStringLiteral("also. ") + answer + kCrLf;
  return lines;
}

// The attachment line of question `open` when the layout left it empty and
// the question brought a picture that `pictures` could attach; `placed`
// counts those.
std::optional<QString> PictureLine(QStringView line, int open, const ImportedSection& imported,
                                   const GiftPictures& pictures, int& placed) {
  const std::optional<AttachmentLine> attachment = ReadAttachmentLine(line);
  if (!attachment || attachment->kind != AttachmentLine::MediaFile || !TrimBlanksView(attachment->value).isEmpty())
    return std::nullopt;
  const auto picture = imported.pictures.find(open);
  if (picture == imported.pictures.end() || !pictures.attach) return std::nullopt;
  const std::optional<QString> name = pictures.attach(picture->second);
  if (!name) return std::nullopt;
  ++placed;
  return QStringLiteral("mm. ") + *name;
}

// The section as laid out with each item's "why." and "also." lines closing
// its question, before the blank lines that part the questions; the whole
// section's before its "|end|"; and each item's picture in its "mm." line.
QString WithImportedLines(const QString& section, const ImportedSection& imported, const GiftPictures& pictures,
                          int& placed) {
  const SectionFeedback& feedback = imported.feedback;
  if (feedback.isEmpty() && imported.pictures.empty()) return section;
  QString text;
  QString blanks;
  int open = kWholeSection;
  const auto close = [&] {
    if (open != kWholeSection) text += FeedbackLines(feedback.explanation(open), feedback.extraAnswers(open));
  };
  for (const QStringView line : QStringView(section).split(u"\r\n")) {
    const QStringView trimmed = TrimBlanksView(line);
    const std::optional<int> number = HeadNumber(HeadBeforeFirstPointView(trimmed));
    if (HoldsEnd(trimmed)) {
      close();
      text += FeedbackLines(feedback.explanation(kWholeSection), {});
      open = kWholeSection;
    } else if (number) {
      close();
      open = *number;
    }
    if (trimmed.isEmpty()) {
      blanks += line;
      blanks += kCrLf;
      continue;
    }
    text += blanks;
    blanks.clear();
    if (const std::optional<QString> picture = PictureLine(trimmed, open, imported, pictures, placed))
      text += *picture;
    else
      text += line;
    text += kCrLf;
  }
  // The last line end was split off as an empty line.
  if (blanks.size() >= kCrLf.size()) blanks.chop(kCrLf.size());
  text += blanks;
  return text;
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
    const auto [reason, section] = carry(question);
    if (reason) {
      leaveOut(question, *reason);
      return;
    }
    if (!question.title.isEmpty()) ++drops.titles;
    drops.feedback += static_cast<int>(question.truthFeedback.size());
    drops.images += question.images;
    drops.links += question.links;
    explain(question, *section);
    keepPicture(question, *section);
  }

  void leaveOut(int line, const QString& name, const QString& reason) {
    const QString text = QCoreApplication::translate("quizfile::GiftReport", "Line %1: \"%2\" left out: %3.")
                             .arg(QString::number(line), name, reason);
    if (!leftOutLine) {
      leftOut.append(text);
      return;
    }
    leftOutLine(text);
    ++leftOutHandedOn;
  }

  // Each section that holds an item, as the creator lays it out; a picture
  // placed in an attachment line is no longer dropped. Each section's items
  // go once it is laid out: a bank's one long question is held twice at most.
  QString quizText() {
    QString text;
    int placed = 0;
    for (const SectionKindInfo* info : KindsInReportOrder()) {
      ImportedSection& section = sections[KindIndex(info->kind)];
      if (section.items.isEmpty()) continue;
      const QString laidOut = info->layout(std::exchange(section.items, {}));
      if (!text.isEmpty()) text += kCrLf;
      text += WithImportedLines(laidOut, section, pictures, placed);
    }
    drops.images -= placed;
    return text;
  }

  KindCounts carried() const {
    KindCounts counts;
    for (const SectionKindInfo& info : AllSectionKinds()) counts[info.kind] = sections[KindIndex(info.kind)].carried;
    return counts;
  }

  std::array<ImportedSection, kKindCount> sections;
  DropCounts drops;
  GiftPictures pictures;
  std::function<void(const QString& line)> leftOutLine;
  QStringList leftOut;  // in the order of the file, unless handed on
  int leftOutHandedOn = 0;

 private:
  struct Carried {
    std::optional<QString> reason;  // why it was left out
    ImportedSection* section;       // the section it went to, when it went
  };

  void leaveOut(const GiftQuestion& question, const QString& reason) {
    leaveOut(question.line, question.name(), reason);
  }
  // The explanation goes into the quiz; a right answer's feedback that gave
  // it was counted as dropped by the kind.
  void explain(const GiftQuestion& question, ImportedSection& section) {
    const QString explanation = ExplanationOf(question);
    if (explanation.isEmpty()) return;
    section.feedback.addExplanation(section.lastTaken, explanation);
    if (question.generalFeedback.isEmpty()) --drops.feedback;
  }
  void keepPicture(const GiftQuestion& question, ImportedSection& section) {
    if (question.firstImage.isEmpty() || section.lastTaken == kWholeSection) return;
    if (std::optional<QString> picture = PictureInFolder(question.firstImage, pictures.giftFolder))
      section.pictures.emplace(section.lastTaken, std::move(*picture));
  }
  Carried carryInto(const SectionKindInfo& info, const GiftQuestion& question) {
    ImportedSection& section = sections[KindIndex(info.kind)];
    return {info.gift->carry(question, section, drops), &section};
  }
  Carried carry(const GiftQuestion& question) {
    for (const SectionKindInfo& info : AllSectionKinds())
      if (info.gift->claims && info.gift->claims(question)) return carryInto(info, question);
    for (const SectionKindInfo& info : AllSectionKinds())
      if (info.gift->giftKind == question.kind) return carryInto(info, question);
    return {NoFormReason(question.kind), nullptr};
  }
};

}  // namespace

QStringList GiftReport::lines() const { return leftOut + noticed + dropped + QStringList{summary}; }

int GiftImport::exitCode() const {
  if (!quizText) return kConvertedNothing;
  return report.complete() ? kConvertedAll : kConvertedPart;
}

std::optional<QString> PictureInFolder(const QString& source, const QString& folder) {
  // An <img> names its file as a URL does: "%20" for a blank. A "\" parts
  // folders, as in the player's attachment names.
  const QString path = QUrl::fromPercentEncoding(source.toUtf8()).replace(u'\\', u'/');
  if (folder.isEmpty() || path.isEmpty() || path.contains(u':') || QDir::isAbsolutePath(path)) return std::nullopt;
  const QString clean = QDir::cleanPath(path);
  if (clean == u".." || clean.startsWith(QStringLiteral("../"))) return std::nullopt;
  const QDir giftFolder(folder);
  const QFileInfo file(giftFolder.filePath(clean));
  // A link inside the folder may still point out of it.
  if (!file.isFile() || !file.canonicalFilePath().startsWith(giftFolder.canonicalPath() + u'/')) return std::nullopt;
  return clean;
}

GiftImport ImportGift(QString giftText, const GiftImportOptions& options) {
  Importer importer;
  importer.pictures = options.pictures;
  importer.leftOutLine = options.leftOutLine;
  GiftImport result;
  bool anyRead = false;
  importer.drops.categories =
      ReadGiftQuestions(giftText, [&](GiftQuestion& question, const std::optional<QString>& problem) {
        for (const QString& note : question.notes)
          //: %1 is the line, %2 the question's title or first words, %3 what was passed over.
          result.report.noticed.append(QCoreApplication::translate("quizfile::GiftReport", "Line %1: \"%2\": %3.")
                                           .arg(QString::number(question.line), question.name(), note));
        if (problem) {
          importer.leaveOut(question.line, question.name(), *problem);
        } else {
          anyRead = true;
          importer.take(question);
        }
      });
  giftText = QString();
  result.report.leftOut = std::move(importer.leftOut);
  result.report.leftOutHandedOn = importer.leftOutHandedOn;
  if (anyRead) result.quizText = importer.quizText();
  result.report.dropped = importer.drops.lines();
  result.report.summary = CarriedSummary(importer.carried());
  return result;
}

GiftImport ImportGift(const QByteArray& giftBytes, const GiftImportOptions& options) {
  return ImportGift(DecodeQuizText(giftBytes), options);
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

GiftQuestion& GiftExporter::add(SectionKind from, GiftKind kind, const QString& text, int number) {
  ++carried_[from];
  GiftQuestion& question = questions_.emplace_back();
  question.kind = kind;
  question.generalFeedback = feedback_.of(from).explanation(number);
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
  GiftExporter exporter(quizPath, ReadQuizFeedback(quizPath));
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
