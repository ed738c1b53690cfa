#include <QDate>
#include <QLabel>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

#include "doubles/scoped_translations.h"
#include "player/essay_print_layout.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

using testing_doubles::CrLfLines;
using testing_doubles::ScopedTranslations;

namespace {

// The built translation of `language`, read on its own, to compare with.
std::unique_ptr<QTranslator> BuiltTranslation(const char* language) {
  auto translator = std::make_unique<QTranslator>();
  EXPECT_TRUE(translator->load(QStringLiteral(BIN_DIR "/translations/brightquill_%1.qm").arg(QLatin1String(language))))
      << language;
  return translator;
}

class TranslatedWindowTest : public player_testing::PlayerWindowTest {};

// The start-up's translations for a German desktop: the window's caption
// speaks German. Holds once the German translation is filled in.
TEST_F(TranslatedWindowTest, AGermanDesktopGetsAGermanCaption) {
  const char* caption = "Essay Question %1 of %2";
  const QString german = BuiltTranslation("de")->translate("player::EssayWindow", caption);
  EXPECT_FALSE(german.isEmpty());
  EXPECT_NE(german, QLatin1String(caption));

  const ScopedTranslations translations(QStringLiteral(BIN_DIR), QLocale(QLocale::German, QLocale::Germany));
  EXPECT_TRUE(translations.found());
  useQuiz(CrLfLines({"|essay|", "1. First?", "2. Second?", "|end|"}));
  context.fileTitle = QStringLiteral("quiz.thq");
  const std::unique_ptr<QWidget> window(player::CreateEssayWindow(services));
  window->show();
  EXPECT_EQ(window->windowTitle(), (german.isEmpty() ? QLatin1String(caption) : german).arg(1).arg(2));
  EXPECT_NE(window->windowTitle(), "Essay Question 1 of 2");
}

// A longer word than the designed box holds ("Richtig") widens the box about
// its designed centre, so that it shows whole; English keeps the design.
TEST_F(TranslatedWindowTest, TheTrueAndFalseBoxesShowALongerWordWhole) {
  useQuiz(CrLfLines({"|true false|", "1. The Sun is a star.", "true", "url. ", "mm. ", "|end|"}));
  const auto boxes = [this] {
    const std::unique_ptr<QWidget> window(player::CreateTrueFalseWindow(services));
    std::vector<std::pair<QRect, int>> found;  // geometry, width its text needs
    for (const char* name : {"lblanswer1", "lblanswer2"}) {
      const auto* label = controlOf<QLabel>(window.get(), QLatin1String(name));
      found.emplace_back(label->geometry(), label->fontMetrics().horizontalAdvance(label->text()));
    }
    return found;
  };
  const auto english = boxes();
  const ScopedTranslations pseudo;  // "[~] True": longer than any design
  const auto translated = boxes();
  for (size_t i = 0; i < english.size(); ++i) {
    EXPECT_LE(english[i].second, english[i].first.width());
    EXPECT_GT(translated[i].second, english[i].first.width());
    EXPECT_GE(translated[i].first.width(), translated[i].second);
    EXPECT_NEAR(translated[i].first.center().x(), english[i].first.center().x(), 1);
    EXPECT_EQ(translated[i].first.top(), english[i].first.top());
  }
}

// The printed date takes its pattern from the translation: in each of these
// languages the day comes before the month's name, in that language.
TEST(TranslatedEssayPrint, TheDateFollowsTheLanguagesOrderAndMonthNames) {
  const QDate date(2024, 3, 7);
  for (const char* language : {"de", "fr", "es"}) {
    const QLocale locale{QLatin1String(language)};
    const ScopedTranslations translations(QStringLiteral(BIN_DIR), locale);
    const QString line = player::PrintDateLine(date, locale);
    const QString month = locale.monthName(3);
    EXPECT_TRUE(line.contains(month)) << language << ": " << line.toStdString();
    EXPECT_TRUE(line.contains(u"2024")) << language << ": " << line.toStdString();
    EXPECT_LT(line.indexOf(u'7'), line.indexOf(month)) << language << ": " << line.toStdString();
  }
}

}  // namespace
