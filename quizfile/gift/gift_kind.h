#pragma once
// What each kind's GIFT part gives the mapping (gift_mapping.cpp), and what the
// mapping lends it: the kind's own file says which GIFT question becomes the
// kind's item, and which of the kind's questions become GIFT questions.

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "quizfile/explanations.h"
#include "quizfile/gift/gift_reader.h"
#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"

namespace quizfile {

// What had no place on the other side, by kind of thing.
struct DropCounts {
  int titles = 0;
  int feedback = 0;
  int weights = 0;
  int otherAnswers = 0;
  int distractors = 0;
  int matchingTexts = 0;
  int categories = 0;
  int infoPages = 0;
  int mediaFiles = 0;
  int images = 0;
  int links = 0;

  // One line per kind of thing dropped, with its count.
  QStringList lines() const;
};

// A section being built from GIFT questions: its items as the kind's layout
// writer takes them, and the questions carried into it.
struct ImportedSection {
  SectionItems items;
  int carried = 0;
  // The explanations and extra answers, under the number of the item taken
  // last (kWholeSection while a kind takes none one by one, as matching).
  SectionFeedback feedback;
  int lastTaken = kWholeSection;
  // The picture of each item that has one, as a path inside the GIFT file's
  // folder; it goes into the item's attachment line where the kind has one.
  std::map<int, QString> pictures;

  // Adds one question's item; or, when the section already holds `most`
  // questions, gives the reason the question is left out.
  std::optional<QString> take(const GiftKindMapping& kind, int most, const QStringList& item);
};

// Gathers the GIFT questions of a quiz, kind after kind.
class GiftExporter {
 public:
  GiftExporter(const QString& quizPath, QuizFeedback feedback) : path_(quizPath), feedback_(std::move(feedback)) {}

  const QString& quizPath() const { return path_; }
  // The kind's section as `read` gives it; none, after saying that the
  // section could not be read, when the outcome is `refused`.
  template <typename Section>
  std::optional<Section> readSection(SectionReader<Section> read, const GiftKindMapping& kind, ReadOutcome refused) {
    CollectingMessageSink sink;
    SectionRead<Section> reading = read(path_, sink);
    if (reading.outcome != refused) return std::move(reading.section);
    sectionUnread(kind, sink.messages);
    return std::nullopt;
  }
  // One question of the quiz seen, carried or not.
  void countQuestion() { ++quizQuestions_; }
  // Counts question `number`; whether it can be carried: false, after leaving
  // it out, when it has no text or its `part` is empty (`partMissing` says so).
  bool countComplete(const GiftKindMapping& kind, int number, const QString& text, const QString& part,
                     const QString& partMissing);
  void countAttachments(const QString& infoUrl, const QString& mediaFile = QString());
  void leaveOut(const GiftKindMapping& kind, int number, const QString& text, const QString& reason);
  void sectionUnread(const GiftKindMapping& kind, const QStringList& messages);
  // A new GIFT question, carried over from question `number` of `from`
  // (kWholeSection for matching), its explanation as the general feedback. A
  // short answer or multiple-choice question's block goes where the text's gap is.
  GiftQuestion& add(SectionKind from, GiftKind kind, const QString& text, int number);
  // The quiz's explanations and extra answers.
  const QuizFeedback& feedback() const { return feedback_; }

  const std::vector<GiftQuestion>& questions() const { return questions_; }
  const QStringList& leftOut() const { return leftOut_; }
  const KindCounts& carried() const { return carried_; }
  DropCounts& drops() { return drops_; }
  int quizQuestions() const { return quizQuestions_; }

 private:
  QString path_;
  QuizFeedback feedback_;
  std::vector<GiftQuestion> questions_;
  QStringList leftOut_;
  KindCounts carried_;
  DropCounts drops_;
  int quizQuestions_ = 0;
};

struct GiftKindMapping {
  GiftKind giftKind;         // the GIFT question that becomes an item of the kind
  const char* name;          // in the report's sentences, e.g. "multiple choice"
  const char* questionName;  // before a question's number, e.g. "Multiple choice"
  const char* carriedText;   // its part of the summary, e.g. "%1 multiple choice"
  int reportPosition;        // its place in the summary, in the quiz made from GIFT and in a quiz's GIFT
  // Adds `question` to `section`, counting what is dropped; or gives the
  // reason it is left out.
  std::optional<QString> (*carry)(const GiftQuestion& question, ImportedSection& section, DropCounts& drops);
  // Reads the kind's section of the exporter's quiz into GIFT questions.
  void (*exportSection)(GiftExporter& exporter);
  // For a kind that takes questions of another kind's GIFT question too:
  // whether it takes `question`, before the kind whose `giftKind` it is.
  bool (*claims)(const GiftQuestion& question) = nullptr;
};

// The kinds in the order of their reportPosition.
std::vector<const SectionKindInfo*> KindsInReportOrder();

// The report's texts in the user's language.
QString GiftReportText(const char* text);
// The question text with the gap where the block stood; a block at the end
// leaves no gap, unless `gapAtEnd` (a short answer asks for its gap).
QString TextWithGap(const GiftQuestion& question, bool gapAtEnd = false);
// Right without a weight below 100 %.
bool FullyRight(const GiftAnswer& answer);
// What explains the question: its general feedback, or else the feedback of
// its first fully right answer.
QString ExplanationOf(const GiftQuestion& question);
GiftAnswer RightOrWrongAnswer(const QString& text, bool right, const QString& target = QString());

}  // namespace quizfile
