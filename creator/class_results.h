#pragma once
// The class's results: the results files of many students read into one
// table per version of the quiz, without any window, so that Results > Open
// class results and `quizmake --results` show the same.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "quizfile/message_sink.h"
#include "quizfile/quiz_results.h"

namespace creator {

enum class ClassCell { Right, Wrong, Unanswered, Written };

struct ClassQuestion {
  quizfile::SectionKind kind;
  int number;
  QString text;
};

struct ClassStudent {
  QString name;
  QString file;                  // the results file it came from
  std::vector<ClassCell> cells;  // one per question of its group
  std::vector<QString> given;    // the answers as written, one per question
  int right = 0;
  int scored = 0;  // answers shown a score for
  std::optional<double> percent;
  std::optional<bool> passed;
};

// The results of one version of the quiz (one SHA-256 of its text).
struct ClassGroup {
  QString quizFile;
  QString quizTitle;
  QString sha256;
  std::vector<ClassQuestion> questions;  // every question anyone answered, in the quiz's order
  std::vector<ClassStudent> students;    // in the order of their file names

  // The share of students who answered `column` right; none for essays.
  std::optional<double> shareRight(std::size_t column) const;
};

struct ClassResults {
  // The quiz most files are of first; other versions after it.
  std::vector<ClassGroup> groups;
  int filesRead = 0;
  int filesSkipped = 0;
};

// Files as given, and the *.json files of each folder, by name.
QStringList ResultsFilesIn(const QStringList& filesOrFolders);

// Reads every results file; one that cannot be read or is no results file is
// reported through `sink` by name and skipped.
ClassResults ReadClassResults(const QStringList& filesOrFolders, quizfile::MessageSink& sink);

// "Multiple choice 1"; the CSV uses the kind's JSON key, "multipleChoice 1".
QString QuestionTitle(const ClassQuestion& question);
QString CellText(ClassCell cell);
QString PercentText(std::optional<double> percent);

// name, total, percent, passed, then one column per question (1 right, 0
// wrong, empty unanswered, "written" for an essay); UTF-8, CR LF, quoted as
// RFC 4180 asks.
QByteArray ClassCsv(const ClassGroup& group);

// The table as tab-separated lines, a row per student and a last row of
// each question's share of right answers: the command line's output.
QStringList ClassTableLines(const ClassResults& results);
// The same for paper: each student's total, then a line per question.
QStringList ClassPrintLines(const ClassResults& results);

// Every essay of the group, question by question, student by student.
QString ClassEssays(const ClassGroup& group);

}  // namespace creator
