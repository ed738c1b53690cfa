/*
 * Writes documents as PDF through platform::WriteDocumentAsPdf and reads them back with the PDF
 * tools, so page breaks are judged by the text that lands on each page. The fixture's pagesOf does
 * the round trip, returning one text per page and leaving the paper size in `size`. One test
 * covers many short blocks, the other a block longer than a page.
 */
#include <gtest/gtest.h>

#include "doubles/pdf_text.h"
#include "doubles/temp_quiz.h"
#include "platform/printing/qt_print_service.h"

using platform::PrintBlock;
using platform::PrintDocument;
using Style = platform::PrintLine::Style;

namespace {

class PrintDocumentTest : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running, so a machine without the tools reports a
  // skip rather than a failure.
  void SetUp() override {
    if (!testing_doubles::HavePdfTools()) GTEST_SKIP() << "pdftotext or pdfinfo is missing";
  }
  // Each call writes to the same file name and replaces `size`, so check `size` before calling
  // again.
  QStringList pagesOf(const PrintDocument& document) {
    const QString pdf = folder.path(QStringLiteral("pages.pdf"));
    EXPECT_TRUE(platform::WriteDocumentAsPdf(document, pdf, QStringLiteral("Pages")));
    size = testing_doubles::PdfPageSize(pdf);
    return testing_doubles::PdfPageTexts(pdf);
  }
  testing_doubles::TempQuizFolder folder;
  QString size;
};

TEST_F(PrintDocumentTest, ABlockStaysOnThePageItStartsOnAndThePaperIsTheDocuments) {
  PrintDocument document{QPageSize::A4, {}};
  for (int n = 1; n <= 60; ++n)
    document.blocks.append(PrintBlock{{Style::Heading, QStringLiteral("first of %1.").arg(n)},
                                      {Style::Box, QStringLiteral("box of %1.").arg(n), 1},
                                      {Style::Rule, QStringLiteral("rule of %1.").arg(n)},
                                      {Style::Answer, QStringLiteral("last of %1.").arg(n), 1}});
  const QStringList pages = pagesOf(document);
  ASSERT_GE(pages.size(), 3);
  EXPECT_EQ(size, "595 x 842 pts (A4)");
  int found = 0;
  // The full stop in the text keeps numbers apart: "first of 1." does not occur in "first of 11.".
  for (const QString& page : pages)
    for (int n = 1; n <= 60; ++n)
      if (page.contains(QStringLiteral("first of %1.").arg(n))) {
        ++found;
        EXPECT_TRUE(page.contains(QStringLiteral("last of %1.").arg(n))) << n;
      }
  EXPECT_EQ(found, 60);
  // Only a page that cannot take the next block ends early: each holds several.
  EXPECT_LE(pages.size(), 60 / 5);
}

TEST_F(PrintDocumentTest, ABlockTallerThanAPageGoesOnOverTheNextPagesWithEveryLine) {
  PrintBlock tall;
  for (int n = 1; n <= 150; ++n) tall.append({Style::Text, QStringLiteral("tall line %1.").arg(n)});
  const QStringList pages = pagesOf(PrintDocument{QPageSize::Letter, {{{Style::Title, "Before"}}, tall}});
  ASSERT_GE(pages.size(), 3) << "150 lines are more than two pages";
  EXPECT_EQ(size, "612 x 792 pts (letter)");
  EXPECT_TRUE(pages[0].contains("Before"));
  EXPECT_FALSE(pages[0].contains("tall line 1.")) << "a block that does not fit starts a page, even a tall one";
  EXPECT_TRUE(pages[1].contains("tall line 1."));
  // The pages are joined so that a line lost at a page break counts 0 and one printed on both
  // sides counts 2.
  const QString all = pages.join(u'\f');
  for (int n = 1; n <= 150; ++n) EXPECT_EQ(all.count(QStringLiteral("tall line %1.").arg(n)), 1) << n;
}

}  // namespace
