/*
 * Checks the installed help file against the names a teacher meets in the creator. The HTML is
 * turned into plain text first, and the commands, two message texts and the section markers are
 * then looked up in it.
 */
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "quizfile/section_kind.h"

namespace {

// The help beside the program is the teacher's manual: every command and
// every kind of section must be in it.
TEST(CreatorHelpFile, DescribesEveryCommandAndEveryKindOfSection) {
  // BIN_DIR is a string literal set by the build, joined to the file name at compile time.
  QFile file(QStringLiteral(BIN_DIR "/quizmake.hlp"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QTextDocument document;
  document.setHtml(QString::fromUtf8(file.readAll()));
  const QString text = document.toPlainText();
  // This list is kept by hand, so a new command must be added here. The search is for a
  // case-sensitive part of the text: "Find Next" in the help also satisfies "Find".
  for (const char* command : {"New",
                              "Open",
                              "Save",
                              "Save as",
                              "Exit",
                              "Cut",
                              "Copy",
                              "Paste",
                              "Delete",
                              "Find",
                              "Find Next",
                              "Replace",
                              "Multiple Choice questions",
                              "True False questions",
                              "Matching questions",
                              "Essay questions",
                              "Fill-in-the-Blank questions",
                              "Test",
                              "Contents",
                              "About",
                              "You have not entered any questions.",
                              "I must save file first. OK to save?"})
    EXPECT_TRUE(text.contains(QLatin1String(command))) << command;
  // The kinds come from the program's own table, so a newly added kind fails here until the help
  // shows its marker twice.
  for (const quizfile::SectionKindInfo& kind : quizfile::AllSectionKinds())
    EXPECT_GE(text.count(QString::fromUtf16(kind.marker)), 2) << kind.name;  // the layout and its example
}

}  // namespace
