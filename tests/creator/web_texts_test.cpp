// The page speaks the desktop windows' own texts: each one it takes from a
// window must still be a text of that window, which every shipped language
// translates; and the page's script asks for no text the export does not give.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <gtest/gtest.h>

#include "creator/web_export.h"

namespace {

class WebPageTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(WebPageTexts, EveryTextHasATranslation) {
  QTranslator translator;
  ASSERT_TRUE(
      translator.load(QStringLiteral(BIN_DIR "/translations/brightquill_%1.qm").arg(QLatin1String(GetParam()))));
  for (const creator::WebPageText& text : creator::WebPageTexts())
    EXPECT_FALSE(translator.translate(text.context, text.source, text.comment).isEmpty())
        << text.context << " \"" << text.source << "\"";
}

INSTANTIATE_TEST_SUITE_P(Languages, WebPageTexts, ::testing::Values("de", "fr", "es"));

TEST(WebPageScript, AsksOnlyForTextsTheExportGives) {
  QFile script(QStringLiteral(":/web/player.js"));
  ASSERT_TRUE(script.open(QIODevice::ReadOnly));
  QSet<QString> given;
  for (const creator::WebPageText& text : creator::WebPageTexts()) given.insert(QLatin1String(text.key));
  // t('key'), button('key', ...), ask(..., ['yes', 'no'])
  static const QRegularExpression kAsked(QStringLiteral(R"re(\b(?:t|button)\('([A-Za-z]+)')re"));
  int asked = 0;
  for (auto it = kAsked.globalMatch(QString::fromUtf8(script.readAll())); it.hasNext(); ++asked) {
    const QString key = it.next().captured(1);
    EXPECT_TRUE(given.contains(key)) << key.toStdString();
  }
  EXPECT_GT(asked, 40);
}

}  // namespace
