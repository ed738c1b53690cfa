#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "doubles/program_run.h"
#include "doubles/scoped_translations.h"
#include "doubles/temp_quiz.h"
#include "platform/help_service.h"

using testing_doubles::ProgramRun;
using testing_doubles::RunProgram;
using testing_doubles::ScopedTranslations;

namespace {

// One <message> of a .ts file.
struct TsMessage {
  QString context;
  QString source;
  QString comment;  // the disambiguation; menu texts name their menu in it
  QString translation;
  bool unfinished = false;
  // No longer in the code ("vanished", or "obsolete" from older tools): kept
  // for the translators to reuse, and neither shown nor checked.
  bool gone = false;
};

std::vector<TsMessage> ReadTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<TsMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"context") {
      context.clear();
    } else if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      messages.push_back({context, {}, {}, {}, false, false});
    } else if (xml.name() == u"source") {
      messages.back().source = xml.readElementText();
    } else if (xml.name() == u"comment") {
      messages.back().comment = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const QStringView type = xml.attributes().value(QStringLiteral("type"));
      messages.back().gone = type == u"vanished" || type == u"obsolete";
      messages.back().unfinished = !type.isEmpty() && !messages.back().gone;
      messages.back().translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  std::erase_if(messages, [](const TsMessage& m) { return m.gone; });
  return messages;
}

QString SourceFile(const QString& language) {
  return QStringLiteral(SOURCE_DIR "/translations/brightquill_%1.ts").arg(language);
}

QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found.insert(match.captured());
  return found;
}

// The letters after a single "&" ("&&" is a literal ampersand), lower case.
QString AccessKeys(const QString& text) {
  QString keys;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    keys += text[i + 1].toLower();
  }
  return keys;
}

// Menu texts name their menu ("quizmake File menu", "quizplay menu bar") or
// their row of buttons in the disambiguation; items of one group share Alt.
bool IsKeyGroup(const QString& comment) {
  return comment.endsWith(QLatin1String("menu")) || comment.endsWith(QLatin1String("menu bar")) ||
         comment == u"buttons";
}

// Every pair of one group's texts with the same access key, as "group: a / b".
QStringList SharedKeys(const std::vector<TsMessage>& messages, bool translated) {
  std::map<QString, std::map<QChar, QString>> byGroup;
  QStringList clashes;
  for (const TsMessage& m : messages) {
    if (!IsKeyGroup(m.comment)) continue;
    const QString text = translated ? m.translation : m.source;
    for (QChar key : AccessKeys(text)) {
      auto [it, fresh] = byGroup[m.comment].emplace(key, text);
      if (!fresh) clashes << QStringLiteral("%1: %2 / %3").arg(m.comment, it->second, text);
    }
  }
  return clashes;
}

class TranslationFile : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslationFile, EveryTextIsTranslatedWithItsPlaceholdersAndOneAccessKey) {
  const std::vector<TsMessage> messages = ReadTs(SourceFile(QLatin1String(GetParam())));
  ASSERT_FALSE(messages.empty());
  QStringList faults;
  for (const TsMessage& m : messages) {
    const QString where = m.context + QStringLiteral(" \"") + m.source + u'"';
    if (m.unfinished || m.translation.isEmpty()) {
      faults << where + QStringLiteral(": unfinished");
      continue;
    }
    if (Placeholders(m.translation) != Placeholders(m.source)) faults << where + QStringLiteral(": placeholders");
    if (AccessKeys(m.translation).size() != AccessKeys(m.source).size())
      faults << where + QStringLiteral(": access key marker");
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, the first ones:\n"
                                << faults.mid(0, 20).join(u'\n').toStdString();
  const QStringList clashes = SharedKeys(messages, true);
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values("de", "fr", "es"),
                         [](const auto& info) { return std::string(info.param); });

// lupdate keeps the entry of a text that left the code, for the translators
// to reuse: it is no fault of the file, while a text still in the code and
// not yet translated is.
TEST(TranslationSources, EntriesOfTextsThatLeftTheCodeAreSkippedAndUnfinishedOnesKept) {
  testing_doubles::TempQuizFolder folder;
  const QString ts = folder.write(
      QStringLiteral("x.ts"),
      QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"de\">"
                     "<context><name>c</name>"
                     "<message><source>Old</source><translation type=\"vanished\">Alt</translation></message>"
                     "<message><source>Older</source><translation type=\"obsolete\">Aelter</translation></message>"
                     "<message><source>New</source><translation type=\"unfinished\"></translation></message>"
                     "<message><source>Done</source><translation>Fertig</translation></message>"
                     "</context></TS>"));
  const std::vector<TsMessage> messages = ReadTs(ts);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].source, "New");
  EXPECT_TRUE(messages[0].unfinished);
  EXPECT_EQ(messages[1].source, "Done");
  EXPECT_FALSE(messages[1].unfinished);
}

// The translations' access keys are checked by menu: every menu of both
// programs is there as a group. (The English Edit menu itself has R twice,
// Replace and Redo, as it was designed.)
TEST(TranslationSources, MenuTextsNameTheirMenu) {
  std::map<QString, int> groups;
  for (const TsMessage& m : ReadTs(SourceFile(QStringLiteral("de"))))
    if (IsKeyGroup(m.comment)) ++groups[m.comment];
  const std::map<QString, int> expected{{QStringLiteral("buttons"), 6},
                                        {QStringLiteral("quizmake Edit menu"), 10},
                                        {QStringLiteral("quizmake File menu"), 12},
                                        {QStringLiteral("quizmake Help menu"), 2},
                                        {QStringLiteral("quizmake Insert menu"), 7},
                                        {QStringLiteral("quizmake Results menu"), 2},
                                        {QStringLiteral("quizmake View menu"), 4},
                                        {QStringLiteral("quizmake menu bar"), 8},
                                        {QStringLiteral("quizplay File menu"), 4},
                                        {QStringLiteral("quizplay Help menu"), 2},
                                        {QStringLiteral("quizplay main window menu bar"), 2},
                                        {QStringLiteral("quizplay question window menu bar"), 5}};
  EXPECT_EQ(groups, expected);
}

// A stand-in German from the test data folder, so that the lookup is checked
// whatever the real translations hold.
TEST(LoadTranslations, TakesTheLanguageOfTheLocaleAndLeavesOthersInEnglish) {
  const QString data = QStringLiteral(TEST_DATA_DIR);
  const char* context = "player::EssayWindow";
  for (const char* name : {"de_DE", "de_AT", "de"}) {
    const ScopedTranslations german(data, QLocale(QLatin1String(name)));
    EXPECT_TRUE(german.found()) << name;
    EXPECT_EQ(QCoreApplication::translate(context, "Essay questions"), "Testaufsätze") << name;
  }
  for (const char* name : {"C", "en_GB", "fr_FR"}) {
    const ScopedTranslations other(data, QLocale(QLatin1String(name)));
    EXPECT_FALSE(other.found()) << name;
    EXPECT_EQ(QCoreApplication::translate(context, "Essay questions"), "Essay questions") << name;
  }
  EXPECT_EQ(QCoreApplication::translate(context, "Essay questions"), "Essay questions");
}

TEST(HelpFilePath, TakesTheLocalesHelpFileWhereThereIsOne) {
  testing_doubles::TempQuizFolder folder;
  folder.write(QStringLiteral("quizplay.hlp"), QStringLiteral("<html></html>"));
  folder.write(QStringLiteral("quizplay.de.hlp"), QStringLiteral("<html></html>"));
  folder.write(QStringLiteral("quizplay.pt_BR.hlp"), QStringLiteral("<html></html>"));
  const QString base = folder.folder();
  const struct {
    const char* locale;
    const char* file;
  } cases[] = {{"de_DE", "quizplay.de.hlp"}, {"de_AT", "quizplay.de.hlp"}, {"pt_BR", "quizplay.pt_BR.hlp"},
               {"pt_PT", "quizplay.hlp"},    {"fr_FR", "quizplay.hlp"},    {"C", "quizplay.hlp"}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::HelpFilePath(folder.folder(), QStringLiteral("quizplay.hlp"), QLocale(QLatin1String(c.locale))),
              base + QLatin1String(c.file))
        << c.locale;
  // Only the file asked for: the creator's help has no German here.
  EXPECT_EQ(platform::HelpFilePath(folder.folder(), QStringLiteral("quizmake.hlp"), QLocale(QStringLiteral("de_DE"))),
            base + QStringLiteral("quizmake.hlp"));
}

// What the real German says for `source`, from the built translation.
QString RealGerman(const char* context, const char* source) {
  QTranslator german;
  EXPECT_TRUE(german.load(QStringLiteral(BIN_DIR "/translations/brightquill_de.qm")));
  return german.translate(context, source);
}

// The programs take LANG's language at start-up: the command line's help
// speaks German. Holds once the German translation is filled in.
TEST(ProgramStart, HelpFollowsLang) {
  const struct {
    const char* program;
    const char* context;
    const char* description;
  } programs[] = {{"quizplay", "quizplay::CommandLine", "Brightquill: answer the questions of a homework quiz."},
                  {"quizmake", "quizmake::CommandLine", "Brightquill Creator: write homework quizzes."}};
  for (const auto& p : programs) {
    const QString german = RealGerman(p.context, p.description);
    EXPECT_FALSE(german.isEmpty()) << p.program;
    EXPECT_NE(german, QLatin1String(p.description)) << p.program;
    const ProgramRun inGerman =
        RunProgram(QLatin1String(p.program), {QStringLiteral("--help")}, QString(), QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(inGerman.exitCode, 0);
    EXPECT_TRUE(!german.isEmpty() && QString::fromUtf8(inGerman.out).contains(german)) << inGerman.out.toStdString();
    const ProgramRun inC =
        RunProgram(QLatin1String(p.program), {QStringLiteral("--help")}, QString(), QStringLiteral("C"));
    EXPECT_TRUE(inC.out.contains(p.description)) << inC.out.toStdString();
  }
}

// Scripts read these: the same bytes whatever the locale.
TEST(ProgramStart, JsonCheckAndDumpStayInEnglish) {
  testing_doubles::TempQuizFolder folder;
  const QString quiz = folder.write(
      QStringLiteral("faulty.thq"),
      testing_doubles::CrLfLines({"|multiple choice|", "1. Which?", "     a. One", "     b. Two", "     c. Three",
                                  "   ", "url. ", "mm. ", "|true false|", "1. Sky is blue", "url. ", "|end|"}));
  const QList<std::pair<QString, QStringList>> runs = {
      {QStringLiteral("quizmake"), {QStringLiteral("--check"), QStringLiteral("--json"), quiz}},
      {QStringLiteral("quizplay"), {QStringLiteral("--dump"), quiz}}};
  for (const auto& [program, arguments] : runs) {
    const ProgramRun english = RunProgram(program, arguments, QString(), QStringLiteral("C"));
    const ProgramRun german = RunProgram(program, arguments, QString(), QStringLiteral("de_DE.UTF-8"));
    EXPECT_FALSE(english.out.isEmpty()) << program.toStdString();
    EXPECT_TRUE(english.out.contains("questionCount") || english.out.contains("messages")) << english.out.toStdString();
    EXPECT_EQ(german.exitCode, english.exitCode) << program.toStdString();
    EXPECT_EQ(german.out, english.out) << program.toStdString();
  }
}

}  // namespace
