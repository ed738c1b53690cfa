/*
 * Packs a quiz into one HTML page that carries its own script, style, texts and data. BuildWebPage
 * scans and dumps the quiz as JSON, collects the attachments and information pages its questions
 * name, loads them into a Bundle, adds the texts and help of each language and fills the page
 * template. The Bundle must be complete before the page is assembled, because its media go into
 * the data and its style blocks into the page's Content-Security-Policy. What cannot be taken
 * along becomes a line in leftOut, whereas a quiz that cannot be scanned or holds no question
 * gives a failure and no page.
 */
#include "creator/web_export.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <map>
#include <memory>

#include "creator/quiz_file_io.h"
#include "creator/web_media.h"
#include "platform/attachment_type.h"
#include "platform/translations.h"
#include "platform/version.h"
#include "quizfile/explanations.h"
#include "quizfile/gift/gift_mapping.h"
#include "quizfile/quiz_dump.h"
#include "quizfile/quiz_results.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

// A text of the page: the desktop window's own (its context, source and
// comment, so that the page says exactly what the window says), or one of
// the page's own, collected under "creator::WebPage".
struct PageText {
  // The name of the text in the JSON object of one language. Keys have to be unique, because a
  // second insert under the same key replaces the first.
  const char* key;
  const char* context;
  // Serves twice: as the key of the translation lookup and, when nothing is found, as the English
  // text shown.
  const char* source;
  // Part of the lookup as well. If it differs from the comment in the window's own code, the
  // translation is not found and the text stays English.
  const char* comment = nullptr;
};

// Has to equal the literal context in the QT_TRANSLATE_NOOP calls below. Qt's extraction tool
// reads that literal from the source, while the lookup at run time uses this constant; if the two
// differ, the page's own texts are never found in a translation.
constexpr char kPageContext[] = "creator::WebPage";
constexpr char kMenuComment[] = "quizplay question window menu bar";

// clang-format off
constexpr PageText kPageTexts[] = {
    {"pageTitle", "player::MainQuizWindow", "Brightquill - %1"},
    {"kindMultipleChoice", "player::MainQuizWindow", "&Multiple choice", "buttons"},
    {"kindMatching", "player::MainQuizWindow", "M&atching", "buttons"},
    {"kindEssay", "player::MainQuizWindow", "&Essay", "buttons"},
    {"kindTrueFalse", "player::MainQuizWindow", "&True / False", "buttons"},
    {"kindFillInBlank", "player::MainQuizWindow", "&Fill in the blank", "buttons"},
    {"kindChoice", "player::MainQuizWindow", "&Choice questions", "buttons"},
    {"exit", "player::QuestionWindowMenus", "E&xit", kMenuComment},
    {"help", "player::QuestionWindowMenus", "&Help", kMenuComment},
    {"helpContents", "player::QuestionWindowMenus", "&Contents", "quizplay Help menu"},
    {"paste", "player::QuestionWindowMenus", "&Paste to clipboard", kMenuComment},
    {"print", "player::QuestionWindowMenus", "P&rint", kMenuComment},
    {"wrong", "player::ChoiceQuestionWindow", "%1 Wrong!"},
    {"mcTitle", "player::MultipleChoiceWindow", "Multiple choice questions"},
    {"mcCaption", "player::MultipleChoiceWindow", "Multiple Choice Question %1 of %2"},
    {"mcNone", "player::MultipleChoiceWindow", "There are no multiple-choice questions to show."},
    {"choiceHint", "player::QuestionWindow", "Click here to select this answer as your choice."},
    {"pictureHint", "player::QuestionWindow", "Click here to display a the picture for this question."},
    {"mcInfoHint", "player::MultipleChoiceWindow", "Click here to get background information on the question."},
    {"moreInformation", "player::LetteredChoiceWindow", "&More information"},
    {"showPicture", "player::LetteredChoiceWindow", "Show &Picture"},
    {"showScore", "player::LetteredChoiceWindow", "&Show score"},
    {"tfTitle", "player::TrueFalseWindow", "True / False questions"},
    {"tfCaption", "player::TrueFalseWindow", "True False Question %1 of %2"},
    {"tfNone", "player::TrueFalseWindow", "There are no true/false questions to show."},
    {"tfInfoHint", "player::TrueFalseWindow", "Click here to go a web page with more information on the question."},
    {"true", "player::TrueFalseWindow", "True"},
    {"false", "player::TrueFalseWindow", "False"},
    {"keyTrue", "player::TrueFalseWindow", "T", "key for True"},
    {"keyFalse", "player::TrueFalseWindow", "F", "key for False"},
    {"choiceTitle", "player::ChoiceWindow", "Choice questions"},
    {"choiceCaption", "player::ChoiceWindow", "Choice Question %1 of %2"},
    {"choiceNone", "player::ChoiceWindow", "There are no choice questions to show."},
    {"choiceInfoHint", "player::ChoiceWindow", "Click here to get background information on the question."},
    {"choiceAnswers", "player::ChoiceWindow", "Answers"},
    {"choiceNext", "player::ChoiceWindow", "&Next"},
    {"fillCaption", "player::FillInBlankWindow", "Fill-in-the-Blank Question %1 of %2"},
    {"fillNone", "player::FillInBlankWindow", "There are no fill-in-the-blank questions to show."},
    {"yourAnswer", "player::FillInBlankWindow", "Your answer"},
    {"checkAnswer", "player::FillInBlankWindow", "&Check answer"},
    {"correct", "player::FillInBlankWindow", "Correct!"},
    {"wrongVerdict", "player::FillInBlankWindow", "Wrong"},
    {"next", "player::FillInBlankWindow", "&Next"},
    {"rightAnswer", "player::FillInBlankWindow", "Right answer"},
    {"fillAnswerHint", "player::FillInBlankWindow", "Type your answer here."},
    {"fillCheckHint", "player::FillInBlankWindow", "Click here to see if your answer is correct."},
    {"fillNextHint", "player::FillInBlankWindow", "Click here to advance to next question."},
    {"noAnswer", "player::FillInBlankWindow", "You have not entered any answer"},
    {"matchingTitle", "player::MatchingWindow", "Matching questions"},
    {"clear", "player::MatchingWindow", "&Clear"},
    {"score", "player::MatchingWindow", "&Score"},
    {"termBox", "player::MatchingWindow", "Term %1: %2, answer box: %3"},
    {"empty", "player::MatchingWindow", "empty"},
    {"letterName", "player::MatchingWindow", "Letter %1: %2"},
    {"essayTitle", "player::EssayWindow", "Essay questions"},
    {"essayCaption", "player::EssayWindow", "Essay Question %1 of %2"},
    {"essayClose", "player::EssayWindow",
     "Did you print your answers or paste them to the clipboard? Click no for another chance."},
    {"essayNextHint", "player::EssayWindow", "Click here to move to the next question."},
    {"essayInfoHint", "player::EssayWindow", "Click here for more information on the question."},
    {"essayAnswerHint", "player::EssayWindow",
     "Enter your answer here and then click the Next button for the next question."},
    {"keptDraft", "player::EssayWindow",
     "Your essay answers from %1 %2 were kept. Do you want to continue with them?"},
    {"draftFailure", "player::EssayWindow",
     "Your answers cannot be kept in a draft (%1). Print them or paste them to the clipboard before you close."},
    {"printDate", "player::EssayPrint", "MMMM dd, yyyy"},
    {"printName", "player::EssayPrint", "Name: ____"},
    {"printStudent", "player::EssayPrint", "Name: %1"},
    {"videoHint", "player::Attachments", "Use the media control to play the video associated with this question."},
    {"couldNotBrowse", "player::Attachments", "Could not browse file."},
    {"explanation", "player::QuestionWindow", "Explanation"},
    {"essayExplanation", "player::QuestionWindowMenus", "&Explanation", kMenuComment},
    {"yourChoiceRight", "player::ChoiceQuestionWindow", "Your answer: %1 (right)"},
    {"yourChoiceWrong", "player::ChoiceQuestionWindow", "Your answer: %1    Right answer: %2"},
    {"results", "player::MainQuizWindow", "&Results…", "quizplay File menu"},
    {"resultsTitle", "player::ResultsSummary", "Results"},
    {"resultsAnswered", "player::ResultsSummary", "Answered"},
    {"resultsRight", "player::ResultsSummary", "Right"},
    {"resultsWrong", "player::ResultsSummary", "Wrong"},
    {"resultsNoneScored", "player::ResultsSummary", "No answer has been scored yet."},
    {"resultsOverall", "player::ResultsSummary", "Overall: %1 of %2 scored answers right (%3 %)"},
    {"resultsNoPassMark", "player::ResultsSummary", "This quiz sets no pass mark."},
    {"resultsPassMarkUnscored", "player::ResultsSummary", "Pass mark: %1 %. No answer has been scored yet."},
    {"resultsPassed", "player::ResultsSummary", "Passed"},
    {"resultsNotPassed", "player::ResultsSummary", "Not passed"},
    {"resultsClose", "player::ResultsSummary", "&Close"},
    {"studentName", "player::ResultsSummary", "Your name:"},
    {"downloadResults", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "&Download results")},
    {"cancel", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "Cancel")},
    {"startOneMinute", "player::TimeLimit", "This quiz has a time limit of 1 minute. Start?"},
    {"startMinutes", "player::TimeLimit", "This quiz has a time limit of %1 minutes. Start?"},
    {"timeLeft", "player::TimeLimit", "Time left: %1"},
    {"timeLeftName", "player::TimeLimit", "Time left"},
    {"timeIsUp", "player::TimeLimit", "Time is up."},
    {"fiveMinutesLeft", "player::TimeLimit", "5 minutes left"},
    {"oneMinuteLeft", "player::TimeLimit", "1 minute left"},
    {"timeUp", "player::TimeLimit", "The time is up. Your answers stay on screen, but no more answers can be given."},
    {"startAgain", "player::MainQuizWindow", "&Start again", "quizplay File menu"},
    {"startAgainQuestion", "player::TimeLimit", "Start this quiz again? The clock starts again from the beginning."},
    {"previous", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "&Previous")},
    {"yes", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "&Yes")},
    {"no", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "&No")},
    {"ok", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "OK")},
    {"close", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "Close")},
    {"closePage", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "Close the page")},
    {"picture", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "The picture for this question")},
    {"menu", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "Commands")},
    {"questions", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "Kinds of question")},
    {"matchingHow", kPageContext,
     QT_TRANSLATE_NOOP("creator::WebPage",
                       "Put each letter into the box of its term: click the letter, then the box, or drag the letter "
                       "onto the box. Delete empties a box.")},
    {"copied", kPageContext, QT_TRANSLATE_NOOP("creator::WebPage", "Your answers are on the clipboard.")},
    {"copyFallback", kPageContext,
     QT_TRANSLATE_NOOP("creator::WebPage",
                       "The browser did not let the page copy. Your answers are selected here: press Ctrl+C to copy "
                       "them.")},
    {"storageRefused", kPageContext,
     QT_TRANSLATE_NOOP("creator::WebPage", "this browser keeps no data for this page")},
};
// clang-format on

const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

// The translator of one language, from the translations folder; English has none.
std::unique_ptr<QTranslator> TranslatorFor(const QString& language, const QString& dataFolder) {
  // Null is a valid result that AddText handles by taking the English source.
  if (language == u"en") return nullptr;
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QDir(dataFolder).filePath(QLatin1String(platform::kTranslationsFolderName));
  // A translation that cannot be loaded ends like English, with a null pointer: the export goes on
  // and that language's texts come out in English, without an entry in the report.
  if (!translator->load(QStringLiteral("brightquill_%1").arg(language), folder)) return nullptr;
  return translator;
}

// A template so that the page's own PageText and the caller's WebPageText go through the same
// lookup; both need the members key, context, source and comment.
template <typename Text>
void AddText(const Text& text, const QTranslator* translator, QJsonObject& texts) {
  QString translated = translator ? translator->translate(text.context, text.source, text.comment) : QString();
  // Read as UTF-8 because a source can hold characters beyond ASCII, such as the ellipsis in
  // "&Results…".
  if (translated.isEmpty()) translated = QString::fromUtf8(text.source);
  texts.insert(QLatin1String(text.key), translated);
}

// The results view names the kinds as the desktop's summary does, under
// "kind.<JSON key>".
void AddKindTitles(const QTranslator* translator, QJsonObject& texts) {
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds()) {
    // PageText keeps only a pointer, so the joined key needs this named variable to stay alive
    // until AddText has copied it. A jsonKey of "essay" gives "kind.essay".
    const QByteArray key = QByteArrayLiteral("kind.") + info.jsonKey;
    AddText(PageText{key.constData(), "quizfile::QuizResults", info.title}, translator, texts);
  }
}

// The order decides who wins on equal keys: a text in `more` replaces one of the page's own, and
// the kind titles come last and replace both.
QJsonObject TextsIn(const QString& language, const QString& dataFolder, const std::vector<WebPageText>& more) {
  const std::unique_ptr<QTranslator> translator = TranslatorFor(language, dataFolder);
  QJsonObject texts;
  for (const PageText& text : kPageTexts) AddText(text, translator.get(), texts);
  for (const WebPageText& text : more) AddText(text, translator.get(), texts);
  AddKindTitles(translator.get(), texts);
  return texts;
}

// The language is part of the file name, as in "quizplay.de.hlp" for "de", and English has the
// plain name. A help file that cannot be opened gives an empty text, not a failure.
QString HelpTextIn(const QString& language, const QString& dataFolder) {
  const QString name = language == u"en" ? QStringLiteral("quizplay.hlp")
                                         : QStringLiteral("quizplay.%1.hlp").arg(language);
  QFile file(QDir(dataFolder).filePath(name));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// The source arrives in a variable, which the extraction tool cannot read. Callers therefore wrap
// their literal in QT_TRANSLATE_NOOP with this same context.
QString Translate(const char* source) { return QCoreApplication::translate("creator::WebExport", source); }

// ---- what the quiz refers to ----

// A file named in the quiz, relative to its folder; '\' from Windows counts as '/'.
QString CleanName(const QString& name) { return QDir::cleanPath(quizfile::TrimBlanks(name).replace(u'\\', u'/')); }

// Whether `name` stays inside the quiz folder.
bool InsideFolder(const QString& name) {
  // Expects a name that cleanPath has already folded, because then a step out of the folder can
  // only stand at the front. "a/../../b.htm" has become "../b.htm" and is refused, while
  // "a/../b.htm" has become "b.htm" and passes. On a name that is not folded, the test for a
  // leading "../" would miss the first of these.
  return !name.isEmpty() && !QDir::isAbsolutePath(name) && name != u".." && !name.startsWith(QStringLiteral("../"));
}

struct Reference {
  QString name;      // as the quiz writes it
  QString question;  // "Multiple choice question 3", for the report
};

QString QuestionName(const char* pattern, int number) { return Translate(pattern).arg(number); }

// Every attachment and more-information target of the quiz, with the first
// question that names it.
struct References {
  // One entry per naming question, duplicates included. AddAttachments and AddPages skip a name
  // that is already in the Bundle, so the first question wins. A file that was left out never gets
  // into the Bundle, so every question that names it has its own line in the report.
  std::vector<Reference> attachments;
  std::vector<Reference> pages;
};

// Works for the kinds that keep mediaFile and infoUrl with each question. A section missing from
// the dump arrives as an empty object, counts 0 questions and adds nothing.
void AddQuestionReferences(const QJsonObject& section, const char* questionPattern, References& found) {
  const int count = section.value(QStringLiteral("questionCount")).toInt();
  const QJsonArray questions = section.value(QStringLiteral("questions")).toArray();
  // Both bounds are needed: the count says how many entries are questions, and the array's size
  // guards against a count larger than the array.
  for (int i = 0; i < count && i < questions.size(); ++i) {
    const QJsonObject question = questions[i].toObject();
    const QString who = QuestionName(questionPattern, i + 1);
    const QString media = question.value(QStringLiteral("mediaFile")).toString();
    // A name of blanks alone means no attachment. The name is stored untrimmed, since it later
    // serves as the key under which the page finds the file.
    if (!quizfile::TrimBlanks(media).isEmpty()) found.attachments.push_back({media, who});
    const QString target = question.value(QStringLiteral("infoUrl")).toString();
    if (!quizfile::TrimBlanks(target).isEmpty()) found.pages.push_back({target, who});
  }
}

References ReferencesOf(const QJsonObject& dump) {
  References found;
  AddQuestionReferences(dump.value(QStringLiteral("multipleChoice")).toObject(),
                        QT_TRANSLATE_NOOP("creator::WebExport", "Multiple choice question %1"), found);
  AddQuestionReferences(dump.value(QStringLiteral("trueFalse")).toObject(),
                        QT_TRANSLATE_NOOP("creator::WebExport", "True / false question %1"), found);
  AddQuestionReferences(dump.value(QStringLiteral("choice")).toObject(),
                        QT_TRANSLATE_NOOP("creator::WebExport", "Choice question %1"), found);
  // Essays keep their targets in one array beside the questions, with entry 0 belonging to
  // question 1, so they cannot go through AddQuestionReferences. The matching section has a single
  // target for the whole section. Neither adds an attachment here.
  const QJsonObject essay = dump.value(QStringLiteral("essay")).toObject();
  const QJsonArray essayTargets = essay.value(QStringLiteral("infoUrl")).toArray();
  for (int i = 0; i < essay.value(QStringLiteral("questionCount")).toInt() && i < essayTargets.size(); ++i)
    if (!quizfile::TrimBlanks(essayTargets[i].toString()).isEmpty())
      found.pages.push_back({essayTargets[i].toString(),
                             QuestionName(QT_TRANSLATE_NOOP("creator::WebExport", "Essay question %1"), i + 1)});
  const QString matchingTarget =
      dump.value(QStringLiteral("matching")).toObject().value(QStringLiteral("infoUrl")).toString();
  if (!quizfile::TrimBlanks(matchingTarget).isEmpty())
    found.pages.push_back(
        {matchingTarget, Translate(QT_TRANSLATE_NOOP("creator::WebExport", "The matching questions"))});
  return found;
}

// The three values go in through a single arg() call, which replaces all places at once. With
// chained calls, a "%2" inside a file name would be taken for a place to fill.
QString LeftOutLine(const Reference& reference, const QString& why) {
  //: A line of the web export's report: the question, the file it names, why the page goes without it.
  return Translate(QT_TRANSLATE_NOOP("creator::WebExport", "%1: %2 is left out: %3"))
      .arg(reference.question, quizfile::TrimBlanks(reference.name), why);
}

// Base64 writes 4 characters for every 3 bytes, so an embedded file takes about a third more room
// in the page than on disk.
QString DataUri(const QString& mimeType, const QByteArray& bytes) {
  return QStringLiteral("data:%1;base64,").arg(mimeType) + QString::fromLatin1(bytes.toBase64());
}

// ---- the bundled pages ----

bool IsWebPageName(const QString& name) {
  // Only the part after the last dot counts, in any letter case: "Notes.HTM" is a page,
  // "notes.html.txt" is not.
  const QString suffix = QFileInfo(name).suffix().toLower();
  return suffix == u"html" || suffix == u"htm";
}

// The relative targets of a page's src and href attributes, found in one pass.
QStringList LinkedNames(const QString& html) {
  static const QRegularExpression kQueryOrFragment(QStringLiteral("[#?]"));
  // One group for each kind of quote, so that a double-quoted value may hold a single quote and
  // the other way round. Values without quotes are not found.
  static const QRegularExpression kLink(QStringLiteral(R"re((?:src|href)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
                                        QRegularExpression::CaseInsensitiveOption);
  QStringList names;
  for (auto it = kLink.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    QString target = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
    // Cuts off a query or fragment: "notes.html#part2" becomes "notes.html", and "#top" becomes
    // empty and is skipped below. Without such a mark indexOf gives -1, for which left() returns
    // the whole string.
    target = target.left(target.indexOf(kQueryOrFragment));
    // A colon marks a target with a scheme, such as "https:", "mailto:" or "data:", and a leading
    // slash one that does not start from the page's own folder. Neither can be a file relative to
    // the page.
    if (target.isEmpty() || target.contains(u':') || target.startsWith(u'/')) continue;
    names.append(target);
  }
  return names;
}

// The text of each <style> element, line ends as a browser's parser leaves
// them, for the page's Content-Security-Policy.
QStringList StyleBlocks(const QString& html) {
  // The lazy match ends at the first closing tag, so two style elements give two blocks and not
  // one that swallows the text between them. The dot has to match line ends too, as styles usually
  // run over several lines.
  static const QRegularExpression kStyle(
      QStringLiteral(R"(<style[^>]*>(.*?)</style\s*>)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // Covers CR LF and a lone CR, so "a\r\nb\rc" becomes three lines split by LF. The browser hashes
  // the text in that form, and a hash taken over CR LF would not match.
  static const QRegularExpression kLineEnd(QStringLiteral("\r\n?"));
  QStringList blocks;
  for (auto it = kStyle.globalMatch(html); it.hasNext();)
    blocks.append(it.next().captured(1).replace(kLineEnd, QStringLiteral("\n")));
  return blocks;
}

// Collects what the page carries along. AddAttachments fills the media members and AddPages the
// pages, files and style blocks; both add to leftOut. BuildWebPage reads it only after both have
// run.
struct Bundle {
  bool mediaAsFiles = false;
  std::vector<WebFile> mediaFiles;
  QJsonObject media;  // attachment name as the quiz writes it -> {kind, type, data}
  QJsonObject pages;  // clean name -> HTML text
  QJsonObject files;  // clean name -> data: URI, the files the pages link
  QStringList styleBlocks;
  QStringList leftOut;
};

// The page's source of an attachment: inside the page, or, for a package, a
// numbered file beside it (quiz names may repeat across folders or hold
// characters that URLs escape).
QString MediaSource(const WebMedia& media, Bundle& bundle) {
  if (!bundle.mediaAsFiles) return DataUri(media.mimeType, media.bytes);
  const QString suffix = QMimeDatabase().mimeTypeForName(media.mimeType).preferredSuffix();
  // The number is the file's place in mediaFiles, counted from 1, so the name must be formed
  // before the push_back below. A PNG picture stored first becomes "media/1.png".
  QString name = QStringLiteral("media/%1").arg(bundle.mediaFiles.size() + 1);
  if (!suffix.isEmpty()) name += u'.' + suffix;
  bundle.mediaFiles.push_back({name, media.bytes});
  return name;
}

// Each attachment as the page shows it: a picture behind its button or a clip
// in a media element, by the player's own rule; a name that rule gives no
// kind shows nothing on the desktop either.
void AddAttachments(const QString& folder, const std::vector<Reference>& attachments, Bundle& bundle) {
  for (const Reference& attachment : attachments) {
    // Compares names as the quiz writes them, because the page looks them up in that form. "a.png"
    // and "./a.png" therefore become two entries for the same file.
    if (bundle.media.contains(attachment.name)) continue;
    const QString path = QDir(folder).filePath(CleanName(attachment.name));
    const platform::AttachmentKind kind = platform::AttachmentTypeOf(path).kind;
    // Skipped without a report line. This test comes before the one for existence, so a missing
    // file of no known kind is not reported either.
    if (kind == platform::AttachmentKind::None) continue;
    // Tested apart from the conversion so that the report can say plainly that the file is
    // missing.
    if (!QFileInfo::exists(path)) {
      bundle.leftOut.append(
          LeftOutLine(attachment, Translate(QT_TRANSLATE_NOOP("creator::WebExport", "the file is not there"))));
      continue;
    }
    const WebMediaResult converted = ConvertForWeb(path);
    if (!converted.media) {
      bundle.leftOut.append(LeftOutLine(attachment, converted.whyLeftOut));
      continue;
    }
    // MediaSource runs only at this point, after the conversion has succeeded, so a file that is
    // left out uses up no number in the package.
    bundle.media.insert(attachment.name, QJsonObject{{QStringLiteral("kind"), kind == platform::AttachmentKind::Picture
                                                                                  ? QStringLiteral("picture")
                                                                                  : QStringLiteral("clip")},
                                                     {QStringLiteral("type"), converted.media->mimeType},
                                                     {QStringLiteral("data"), MediaSource(*converted.media, bundle)}});
  }
}

// A page and, in turn, the pages and files it links inside the quiz folder.
void AddPage(const QString& folder, const QString& start, const Reference& reference, Bundle& bundle) {
  // A stack of names still to be read: the link found last is followed first. Names are relative
  // to the quiz folder and already cleaned, which makes them usable as keys.
  std::vector<QString> waiting{start};
  // A name is entered when it is queued, not when it is read, so pages that link each other in a
  // circle end the loop: "a.html" links "b.html", whose link back is already known. The set starts
  // anew with each call, so a file shared by two start pages is read again and stored under the
  // same key.
  QSet<QString> seen{start};
  const QMimeDatabase mimeTypes;
  while (!waiting.empty()) {
    const QString name = waiting.back();
    waiting.pop_back();
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      // Only the page that the question itself names is reported. A linked file that cannot be
      // opened is passed over, since the question still has its page.
      if (name == start)
        bundle.leftOut.append(
            LeftOutLine(reference, Translate(QT_TRANSLATE_NOOP("creator::WebExport", "the page is not there"))));
      continue;
    }
    const QByteArray bytes = file.readAll();
    // Applies to the start as well: a question that names a picture or a document as its
    // information puts it among the files, not the pages.
    if (!IsWebPageName(name)) {
      bundle.files.insert(name, DataUri(mimeTypes.mimeTypeForFileNameAndData(name, bytes).name(), bytes));
      continue;
    }
    const QString html = QString::fromUtf8(bytes);
    bundle.pages.insert(name, html);
    // A block met twice is added twice; ContentSecurityPolicy drops the doubled hash.
    bundle.styleBlocks += StyleBlocks(html);
    const QString base = QFileInfo(name).path();
    for (const QString& linked : LinkedNames(html)) {
      // Links count from the folder of the page that holds them: "../pic.png" in "docs/a.html"
      // becomes "docs/../pic.png" and then "pic.png". A page directly in the quiz folder has the
      // path "." and needs no prefix.
      const QString target = QDir::cleanPath(base == u"." ? linked : base + u'/' + linked);
      // The folder test comes before the disk is touched. isFile also turns away a link to a
      // folder, which could be opened neither as a page nor as a file.
      if (!InsideFolder(target) || seen.contains(target) || !QFileInfo(QDir(folder).filePath(target)).isFile())
        continue;
      seen.insert(target);
      waiting.push_back(target);
    }
  }
}

void AddPages(const QString& folder, const std::vector<Reference>& pages, Bundle& bundle) {
  for (const Reference& page : pages) {
    const QString target = quizfile::TrimBlanks(page.name);
    if (target.startsWith(QStringLiteral("www"))) continue;  // opens from the network, as on the desktop
    const QString name = CleanName(target);
    // The page may be here because another question names it or because an earlier page links it.
    // Either way its own links have been followed already.
    if (bundle.pages.contains(name)) continue;
    if (!InsideFolder(name)) {
      bundle.leftOut.append(LeftOutLine(
          page, Translate(QT_TRANSLATE_NOOP("creator::WebExport", "the page lies outside the quiz folder"))));
      continue;
    }
    AddPage(folder, name, page, bundle);
  }
}

// ---- the page ----

QString ResourceText(const char* path) {
  // The path names a resource compiled into the program. One that cannot be opened gives an empty
  // text and no error.
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// The page's script as the browser needs it: without the lines that are
// comments alone, blank lines and indentation, in one pass. The scripts hold
// no string that runs over a line, so no text of theirs changes.
QString ShippedScript(const QString& source) {
  // Only whole lines are dropped. A comment behind code on the same line stays, and so does a
  // block comment, apart from its indentation and blank lines.
  QString shipped;
  shipped.reserve(source.size());
  for (QStringView line : QStringView(source).split(u'\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u"//")) continue;
    shipped += line;
    // Each kept line must keep its line end. Joined together, a comment at the end of one line
    // would swallow the code of the next, and a statement written without a semicolon would run
    // into its successor.
    shipped += u'\n';
  }
  return shipped;
}

// The form a Content-Security-Policy expects: the Base64 of the digest, in single quotes. The hash
// covers the element's exact text, so a blank or line end added in the template around the script
// or style placeholder would make the browser refuse the element.
QString Sha256Source(const QString& text) {
  return QStringLiteral("'sha256-%1'")
      .arg(QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toBase64()));
}

QString EscapedHtml(const QString& text) { return text.toHtmlEscaped(); }

// JSON inside a script element: "<" written as an escape, so that no quiz text
// can close the element or open a comment.
QString JsonForScript(const QJsonObject& object) {
  const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
  QString out;
  // Leaves a little room for the escapes, each of which turns one character into six. It is an
  // estimate only, as the string grows when more are needed.
  out.reserve(json.size() + json.size() / 64);
  const QString text = QString::fromUtf8(json);
  for (const QChar c : text) {
    if (c == u'<')
      out += QLatin1String("\\u003c");
    else
      out += c;
  }
  return out;
}

// The template with each @NAME@ replaced by its value, in one pass.
QString FillTemplate(const QString& pageTemplate, const std::map<QString, QString>& values) {
  // Inserted values are not searched again, so an "@" in a quiz text or script stays as it is and
  // cannot be mistaken for a placeholder.
  QString page;
  qsizetype from = 0;
  while (true) {
    const qsizetype open = pageTemplate.indexOf(u'@', from);
    const qsizetype close = open < 0 ? -1 : pageTemplate.indexOf(u'@', open + 1);
    const auto value = close < 0 ? values.end() : values.find(pageTemplate.mid(open + 1, close - open - 1));
    if (value == values.end()) {
      // No further pair of "@" is left, and the rest of the template is appended after the loop.
      if (close < 0) break;
      page += QStringView(pageTemplate).mid(from, close - from);
      // An unknown name is copied without its second "@", which is then tried as the start of the
      // next one. In "a@b @LANG@" the pair around "b " matches nothing, "a@b " is copied, and LANG
      // is still found.
      from = close;
      continue;
    }
    page += QStringView(pageTemplate).mid(from, open - from);
    page += value->second;
    from = close + 1;
  }
  page += QStringView(pageTemplate).mid(from);
  return page;
}

QString ContentSecurityPolicy(const QString& script, const QString& style, const QStringList& pageStyles,
                              bool mediaFromOrigin) {
  QStringList styles{Sha256Source(style)};
  // The information pages bring their own style elements, and each needs its hash here or the
  // browser ignores it.
  for (const QString& block : pageStyles) styles.append(Sha256Source(block));
  styles.removeDuplicates();
  // Media beside the page load from the page's own origin, which has to be allowed by name.
  // Embedded media need only the data: and blob: schemes.
  const QString media = mediaFromOrigin ? QStringLiteral("'self' data: blob:") : QStringLiteral("data: blob:");
  // Because default-src is 'none', whatever is not listed stays blocked; a page that starts to use
  // another kind of resource needs a directive for it here.
  return QStringLiteral(
             "default-src 'none'; script-src %1; style-src %2; img-src %3; media-src %3; "
             "frame-src 'none'; base-uri 'none'; form-action 'none'")
      .arg(Sha256Source(script), styles.join(u' '), media);
}

QString AssemblePage(const QJsonObject& data, const QString& title, const WebPageOptions& options,
                     const QStringList& pageStyles) {
  // This very string is both hashed for the policy and put into the page. Any change to the script
  // has to happen before this point, or the two no longer match. The caller's part is joined
  // directly to the player's, so it has to bring its own final line end.
  const QString script = ShippedScript(options.script + ResourceText(":/web/player.js"));
  // The caller's rules come last, so that they win over the player's rules of equal weight.
  const QString style = ResourceText(":/web/player.css") + options.style;
  const QString& language = options.language;
  // An empty language, which stands for a page holding every language, is marked as English here,
  // while the data keep the empty value.
  return FillTemplate(ResourceText(":/web/page.html"),
                      {{QStringLiteral("LANG"), language.isEmpty() ? QStringLiteral("en") : language},
                       {QStringLiteral("CSP"), ContentSecurityPolicy(script, style, pageStyles, options.mediaAsFiles)},
                       {QStringLiteral("TITLE"), EscapedHtml(title)},
                       {QStringLiteral("STYLE"), style},
                       {QStringLiteral("DATA"), JsonForScript(data)},
                       {QStringLiteral("SCRIPT"), script}});
}

// Whether any section that was read holds a question or a term.
bool HoldsQuestion(const QJsonObject& dump) {
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds()) {
    const QJsonObject section = dump.value(QLatin1String(info.jsonKey)).toObject();
    // A section that was not read may still have counts in the dump, and they must not make the
    // quiz look filled.
    if (section.value(QStringLiteral("outcome")).toString() != u"read") continue;
    // Either count is enough. One that the section lacks reads as 0.
    if (section.value(QStringLiteral("questionCount")).toInt() > 0 ||
        section.value(QStringLiteral("termCount")).toInt() > 0)
      return true;
  }
  return false;
}

QString FileSha256(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QCryptographicHash hash(QCryptographicHash::Sha256);
  // Feeds the file to the hash piece by piece instead of loading it whole. The result is
  // lower-case hex, or an empty string when the file cannot be opened.
  hash.addData(&file);
  return QString::fromLatin1(hash.result().toHex());
}

// One question's feedback, or nothing when it has none.
std::optional<QJsonObject> QuestionFeedbackJson(const quizfile::SectionFeedback& feedback, int number) {
  const QString& explanation = feedback.explanation(number);
  const QStringList& extraAnswers = feedback.extraAnswers(number);
  // Lets FeedbackJson leave out the question altogether, so the page receives no empty objects.
  if (explanation.isEmpty() && extraAnswers.isEmpty()) return std::nullopt;
  QJsonObject question;
  if (!explanation.isEmpty()) question.insert(QStringLiteral("explanation"), explanation);
  if (!extraAnswers.isEmpty())
    question.insert(QStringLiteral("extraAnswers"), QJsonArray::fromStringList(extraAnswers));
  return question;
}

// The explanations and extra accepted answers, as the player's windows read
// them beside their sections: per kind's JSON key, per question number (0
// for the whole matching section), only what the quiz holds.
QJsonObject FeedbackJson(const quizfile::QuizFeedback& feedback) {
  QJsonObject kinds;
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds()) {
    const quizfile::SectionFeedback& section = feedback.of(info.kind);
    // A kind without feedback gets no key at all, so the page has to expect missing kinds as well
    // as missing question numbers.
    if (section.isEmpty()) continue;
    QJsonObject questions;
    // The upper bound is included because questions are numbered from 1: with 20 slots the numbers
    // run from 0, the whole section, to 20.
    for (int number = quizfile::kWholeSection; number <= info.slotCount; ++number)
      if (const std::optional<QJsonObject> question = QuestionFeedbackJson(section, number))
        questions.insert(QString::number(number), *question);
    kinds.insert(QLatin1String(info.jsonKey), questions);
  }
  return kinds;
}

// What the page's results file says of the quiz and of who wrote it, as the
// desktop player writes it: the file's name and title line (its SHA-256 is
// the page's data.sha256), the kinds in scan order.
QJsonObject ResultsDataJson(const QString& quizPath) {
  QFile file(quizPath);
  // A file that cannot be opened counts as empty here, and the title is then taken from no bytes
  // at all.
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  // An array, because QJsonObject sorts its members by key and would lose the scan order.
  QJsonArray kinds;
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds())
    kinds.append(QJsonObject{{QStringLiteral("key"), QLatin1String(info.jsonKey)},
                             {QStringLiteral("listedOnlyWhenPresent"), info.listedOnlyWhenPresent}});
  return {{QStringLiteral("file"), QFileInfo(quizPath).fileName()},
          {QStringLiteral("title"), quizfile::QuizTitleLine(bytes)},
          {QStringLiteral("version"), QLatin1String(platform::kVersionText)},
          {QStringLiteral("kinds"), kinds}};
}

}  // namespace

// The presence of a page decides first, and only then whether something was left out.
// ExportWebPage relies on this when it removes the page after a failed write.
int WebExport::exitCode() const {
  if (!page) return quizfile::kConvertedNothing;
  return leftOut.isEmpty() ? quizfile::kConvertedAll : quizfile::kConvertedPart;
}

QStringList WebPageLanguages() { return kLanguages; }

// Gives only the table's texts. The kind titles and the texts a caller passes in its options are
// added later, in TextsIn.
std::vector<WebPageText> WebPageTexts() {
  std::vector<WebPageText> texts;
  for (const PageText& text : kPageTexts) texts.push_back({text.key, text.context, text.source, text.comment});
  return texts;
}

// The short form: apart from the language, everything keeps the defaults of WebPageOptions.
WebExport BuildWebPage(const QString& quizPath, const QString& language, const QString& dataFolder) {
  WebPageOptions options;
  options.language = language;
  return BuildWebPage(quizPath, options, dataFolder);
}

// The page is set only at the very end, so each early return leaves it empty and gives the reason
// in failure. Callers have to test the page before they use it.
WebExport BuildWebPage(const QString& quizPath, const WebPageOptions& options, const QString& dataFolder) {
  const QString& language = options.language;
  WebExport result;
  const quizfile::ScanResult scan = quizfile::ScanQuizSections(quizPath);
  if (scan.error) {
    result.failure = quizfile::CannotOpenQuizMessage(quizPath, scan.error->reason);
    return result;
  }
  const QJsonObject dump = quizfile::DumpQuiz(quizPath, scan);
  // Tested before any attachment is converted, so a quiz without questions costs no work on media.
  if (!HoldsQuestion(dump)) {
    result.failure = Translate(QT_TRANSLATE_NOOP("creator::WebExport", "%1 holds no question")).arg(quizPath);
    return result;
  }
  const QFileInfo quiz(quizPath);
  const QString title = options.title.isEmpty() ? quiz.fileName() : options.title;
  const References references = ReferencesOf(dump);
  Bundle bundle;
  bundle.mediaAsFiles = options.mediaAsFiles;
  // Names in the quiz count from the folder that holds it, not from the program's current folder.
  AddAttachments(quiz.absolutePath(), references.attachments, bundle);
  AddPages(quiz.absolutePath(), references.pages, bundle);

  QJsonObject texts;
  QJsonObject help;
  // An empty language puts all four into the page, and a given one only itself. The loop and the
  // language entry in the data below must agree, since the script finds its texts under that name.
  for (const QString& each : language.isEmpty() ? kLanguages : QStringList{language}) {
    texts.insert(each, TextsIn(each, dataFolder, options.texts));
    help.insert(each, HelpTextIn(each, dataFolder));
  }
  // Copies the Bundle's media, pages and files as they stand now; anything added to them later
  // would not reach the page.
  const QJsonObject data{{QStringLiteral("quiz"), dump},
                         {QStringLiteral("title"), title},
                         {QStringLiteral("sha256"), FileSha256(quizPath)},
                         {QStringLiteral("feedback"), FeedbackJson(quizfile::ReadQuizFeedback(quizPath))},
                         {QStringLiteral("results"), ResultsDataJson(quizPath)},
                         {QStringLiteral("language"), language},
                         {QStringLiteral("texts"), texts},
                         {QStringLiteral("help"), help},
                         {QStringLiteral("media"), bundle.media},
                         {QStringLiteral("pages"), bundle.pages},
                         {QStringLiteral("files"), bundle.files},
                         {QStringLiteral("lms"), options.lms}};
  result.leftOut = bundle.leftOut;
  // Moves only the media files out of the Bundle. The style blocks are still needed in the next
  // line. Without mediaAsFiles this list is empty, as the media are then inside the page.
  result.files = std::move(bundle.mediaFiles);
  result.page = AssemblePage(data, title, options, bundle.styleBlocks);
  return result;
}

WebExport ExportWebPage(const QString& quizPath, const QString& outPath, const QString& language,
                        const QString& dataFolder) {
  WebExport result = BuildWebPage(quizPath, language, dataFolder);
  if (!result.page) return result;
  const FileResult written = WriteQuizFile(outPath, *result.page);
  if (!written.ok) {
    // A page that was built but not written counts as no page, so exitCode gives
    // kConvertedNothing. The leftOut lines stay in the result.
    result.page.reset();
    result.failure =
        Translate(QT_TRANSLATE_NOOP("creator::WebExport", "cannot write %1: %2")).arg(outPath, written.reason);
  }
  return result;
}

// Fills in only the style and the script. FillTemplate leaves names without a value as they stand,
// so the placeholders for language, policy, title and data remain in the text, and the result
// depends on no quiz.
QByteArray WebPageCode() {
  return FillTemplate(ResourceText(":/web/page.html"),
                      {{QStringLiteral("STYLE"), ResourceText(":/web/player.css")},
                       {QStringLiteral("SCRIPT"), ShippedScript(ResourceText(":/web/player.js"))}})
      .toUtf8();
}

}  // namespace creator
