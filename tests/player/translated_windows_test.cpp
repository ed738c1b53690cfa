#include <QDate>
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
