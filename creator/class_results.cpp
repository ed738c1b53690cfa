/*
 * Turns many students' results files into one table per quiz version and renders it as CSV,
 * tab-separated lines, print lines or essay text. Reading groups the files by the SHA-256 of the
 * quiz; a group gets its question columns first and its students second, because a student's cells
 * are placed by column. From then on a student's cells and given answers run parallel to the
 * group's questions, and the renderers depend on that shared index. They change nothing, so their
 * order does not matter.
 */
#include "creator/class_results.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <tuple>

namespace creator {

namespace {

// Both the sort order and the identity of a question: kind first, then number. The text is left
// out, so the same question with differing text still makes one column.
auto OrderOf(const ClassQuestion& question) { return std::tuple(quizfile::KindIndex(question.kind), question.number); }

ClassCell CellOf(const quizfile::AnswerRecord& answer) {
  if (!answer.correct) return ClassCell::Written;
  return *answer.correct ? ClassCell::Right : ClassCell::Wrong;
}

// The group's columns: every question answered in any of its files.
std::vector<ClassQuestion> QuestionsOf(const std::vector<quizfile::QuizResults>& files) {
  std::vector<ClassQuestion> questions;
  for (const quizfile::QuizResults& file : files)
    for (const quizfile::AnswerRecord& answer : file.answers) {
      const ClassQuestion question{answer.kind, answer.number, answer.question};
      // The list stays sorted and free of duplicates as it grows. With numbers 1 and 3 of a kind
      // present, 2 goes in at index 1; a second 2 finds the first and is dropped, so the text from
      // the first file read stays.
      const auto place = std::ranges::lower_bound(questions, OrderOf(question), {}, OrderOf);
      if (place == questions.end() || OrderOf(*place) != OrderOf(question)) questions.insert(place, question);
    }
  return questions;
}

// `questions` must be sorted by OrderOf and hold every question this file answered, as the list
// from QuestionsOf does: the search below does not test for a miss. A question without an answer
// record keeps the Unanswered cell and empty text set up here.
ClassStudent StudentOf(const quizfile::QuizResults& file, const QString& path,
                       const std::vector<ClassQuestion>& questions) {
  const quizfile::ResultsSummary summary = quizfile::SummariseResults(file.answers, file.settings);
  // The values follow the field order of ClassStudent. Scored is right plus wrong: 6 right and 2
  // wrong give 6 of 8, however many questions the group has.
  ClassStudent student{file.student,
                       path,
                       std::vector<ClassCell>(questions.size(), ClassCell::Unanswered),
                       std::vector<QString>(questions.size()),
                       summary.overall.right,
                       summary.overall.right + summary.overall.wrong,
                       summary.percent,
                       summary.passed};
  for (const quizfile::AnswerRecord& answer : file.answers) {
    const auto place =
        std::ranges::lower_bound(questions, std::tuple(quizfile::KindIndex(answer.kind), answer.number), {}, OrderOf);
    const auto column = static_cast<std::size_t>(place - questions.begin());
    student.cells[column] = CellOf(answer);
    student.given[column] = answer.given;
  }
  return student;
}

struct ReadFile {
  QString path;
  quizfile::QuizResults results;
};

// `files` must not be empty. Name and title come from the first file read; the hash is the same in
// all of them, being what they were grouped by.
ClassGroup GroupOf(const std::vector<ReadFile>& files) {
  std::vector<quizfile::QuizResults> results;
  for (const ReadFile& file : files) results.push_back(file.results);
  ClassGroup group{files.front().results.quizFile,
                   files.front().results.quizTitle,
                   files.front().results.quizSha256,
                   QuestionsOf(results),
                   {}};
  for (const ReadFile& file : files) group.students.push_back(StudentOf(file.results, file.path, group.questions));
  return group;
}

// A field quoted when it holds a comma, a quote or a line break.
QString CsvField(const QString& field) {
  if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r')) return field;
  QString quoted = QStringLiteral("\"");
  for (const QChar c : field) {
    // An inner quote is doubled: 5" nail becomes "5"" nail".
    if (c == u'"') quoted += u'"';
    quoted += c;
  }
  return quoted + u'"';
}

QString CsvCell(ClassCell cell) {
  switch (cell) {
    case ClassCell::Right: return QStringLiteral("1");
    case ClassCell::Wrong: return QStringLiteral("0");
    case ClassCell::Unanswered: return QString();
    case ClassCell::Written: return QStringLiteral("written");
  }
  return QString();
}

QString PassedText(std::optional<bool> passed) {
  if (!passed) return QString();
  return *passed ? QCoreApplication::translate("creator::ClassResults", "passed")
                 : QCoreApplication::translate("creator::ClassResults", "not passed");
}

QString GroupHeading(const ClassGroup& group, bool other) {
  const QString quiz = group.quizTitle.isEmpty() ? group.quizFile : group.quizTitle;
  if (!other) return quiz;
  // Both values go in with one arg call, so a title containing "%2" is left as it is. The hash is
  // cut to its first 12 digits.
  return QCoreApplication::translate("creator::ClassResults", "Another version of the quiz: %1 (SHA-256 %2…)")
      .arg(quiz, group.sha256.left(12));
}

}  // namespace

// The base is the whole group, not those who answered: of 4 students with 2 right, 1 wrong and 1
// unanswered, the share is 50. Unscored kinds and an empty group give no value, the latter also
// avoiding a division by zero. `column` must be a valid index into the questions.
std::optional<double> ClassGroup::shareRight(std::size_t column) const {
  if (!quizfile::InfoFor(questions[column].kind).scored || students.empty()) return std::nullopt;
  const auto right = std::ranges::count_if(
      students, [column](const ClassStudent& student) { return student.cells[column] == ClassCell::Right; });
  return 100.0 * static_cast<double>(right) / static_cast<double>(students.size());
}

QStringList ResultsFilesIn(const QStringList& filesOrFolders) {
  QStringList files;
  for (const QString& given : filesOrFolders) {
    // Anything that is not a folder passes through, even a path that does not exist;
    // ReadClassResults reports it when opening fails.
    if (!QFileInfo(given).isDir()) {
      files.append(given);
      continue;
    }
    const QDir folder(given);
    for (const QString& name : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
      files.append(folder.filePath(name));
  }
  return files;
}

ClassResults ReadClassResults(const QStringList& filesOrFolders, quizfile::MessageSink& sink) {
  ClassResults results;
  // The map orders by hash, which means nothing to a reader, so `versionOrder` remembers the order
  // in which the versions first appeared.
  std::map<QString, std::vector<ReadFile>> byVersion;
  std::vector<QString> versionOrder;
  for (const QString& path : ResultsFilesIn(filesOrFolders)) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    std::optional<quizfile::QuizResults> read;
    if (file.open(QIODevice::ReadOnly))
      read = quizfile::ReadResultsJson(file.readAll(), name, sink);
    else
      sink.showMessage(
          QCoreApplication::translate("creator::ClassResults", "%1 was skipped: %2.").arg(name, file.errorString()));
    // Empty either because the file did not open or because its content gave no results; both
    // count as skipped and the reading goes on.
    if (!read) {
      ++results.filesSkipped;
      continue;
    }
    ++results.filesRead;
    std::vector<ReadFile>& version = byVersion[read->quizSha256];
    // An empty list was created by the lookup just above, so the version is new. The hash must be
    // copied before the next line moves the results away.
    if (version.empty()) versionOrder.push_back(read->quizSha256);
    version.push_back({path, std::move(*read)});
  }
  // The version most students answered is the quiz; a tie goes to the first read.
  std::ranges::stable_sort(versionOrder, std::greater{}, [&](const QString& sha) { return byVersion[sha].size(); });
  // Versions A, B and C met in that order with 2, 5 and 5 files come out as B, C, A. The first
  // group matters most: the window charts and exports that one.
  for (const QString& sha : versionOrder) results.groups.push_back(GroupOf(byVersion[sha]));
  return results;
}

QString QuestionTitle(const ClassQuestion& question) {
  return QStringLiteral("%1 %2").arg(quizfile::KindTitle(question.kind)).arg(question.number);
}

QString CellText(ClassCell cell) {
  switch (cell) {
    case ClassCell::Right: return QCoreApplication::translate("creator::ClassResults", "right");
    case ClassCell::Wrong: return QCoreApplication::translate("creator::ClassResults", "wrong");
    case ClassCell::Unanswered: return QCoreApplication::translate("creator::ClassResults", "unanswered");
    case ClassCell::Written: return QCoreApplication::translate("creator::ClassResults", "written");
  }
  return QString();
}

// QString::number writes a decimal point in any locale, so 66.666 gives 66.7 in the CSV too. No
// value gives an empty text, not 0.
QString PercentText(std::optional<double> percent) { return percent ? QString::number(*percent, 'f', 1) : QString(); }

QByteArray ClassCsv(const ClassGroup& group) {
  // Column names stay untranslated, like the yes and no below, so a script can read the file in
  // the same way whatever the language.
  QStringList header{QStringLiteral("name"), QStringLiteral("total"), QStringLiteral("percent"),
                     QStringLiteral("passed")};
  for (const ClassQuestion& question : group.questions)
    header.append(
        QStringLiteral("%1 %2").arg(QLatin1String(quizfile::InfoFor(question.kind).jsonKey)).arg(question.number));
  QString csv;
  const auto addRow = [&csv](const QStringList& fields) {
    QStringList quoted;
    // Fields are quoted before they are joined; afterwards a comma in a name could not be told
    // from a separator.
    for (const QString& field : fields) quoted.append(CsvField(field));
    csv += quoted.join(u',') + QStringLiteral("\r\n");
  };
  addRow(header);
  for (const ClassStudent& student : group.students) {
    QStringList row{student.name, QString::number(student.right), PercentText(student.percent),
                    student.passed ? (*student.passed ? QStringLiteral("yes") : QStringLiteral("no")) : QString()};
    for (const ClassCell cell : student.cells) row.append(CsvCell(cell));
    addRow(row);
  }
  return csv.toUtf8();
}

QStringList ClassTableLines(const ClassResults& results) {
  QStringList lines;
  for (std::size_t g = 0; g < results.groups.size(); ++g) {
    const ClassGroup& group = results.groups[g];
    if (g > 0) lines.append(QString());
    lines.append(GroupHeading(group, g > 0));
    QStringList header{QCoreApplication::translate("creator::ClassResults", "Name"),
                       QCoreApplication::translate("creator::ClassResults", "Total"),
                       QCoreApplication::translate("creator::ClassResults", "Percent"),
                       QCoreApplication::translate("creator::ClassResults", "Passed")};
    for (const ClassQuestion& question : group.questions) header.append(QuestionTitle(question));
    lines.append(header.join(u'\t'));
    for (const ClassStudent& student : group.students) {
      QStringList row{student.name, QString::number(student.right), PercentText(student.percent),
                      PassedText(student.passed)};
      for (const ClassCell cell : student.cells) row.append(CellText(cell));
      lines.append(row.join(u'\t'));
    }
    // Three empty fields stand under Total, Percent and Passed, so the shares fall under their
    // questions. A question without a share adds an empty field below for the same reason.
    QStringList shares{QCoreApplication::translate("creator::ClassResults", "Share right"), QString(), QString(),
                       QString()};
    for (std::size_t column = 0; column < group.questions.size(); ++column)
      shares.append(PercentText(group.shareRight(column)));
    lines.append(shares.join(u'\t'));
  }
  return lines;
}

QStringList ClassPrintLines(const ClassResults& results) {
  QStringList lines;
  for (std::size_t g = 0; g < results.groups.size(); ++g) {
    const ClassGroup& group = results.groups[g];
    if (g > 0) lines.append(QString());
    lines.append(GroupHeading(group, g > 0));
    for (const ClassStudent& student : group.students) {
      lines.append(QCoreApplication::translate("creator::ClassResults", "%1: %2 of %3 right, %4 % %5")
                       .arg(student.name)
                       .arg(student.right)
                       .arg(student.scored)
                       .arg(PercentText(student.percent), PassedText(student.passed))
                       .trimmed());
      for (std::size_t column = 0; column < group.questions.size(); ++column)
        lines.append(
            QStringLiteral("  %1: %2").arg(QuestionTitle(group.questions[column]), CellText(student.cells[column])));
    }
    lines.append(QCoreApplication::translate("creator::ClassResults", "Share of right answers:"));
    // Questions without a share are left out, since here no columns have to line up.
    for (std::size_t column = 0; column < group.questions.size(); ++column)
      if (const std::optional<double> share = group.shareRight(column))
        lines.append(QStringLiteral("  %1: %2 %").arg(QuestionTitle(group.questions[column]), PercentText(share)));
  }
  return lines;
}

QString ClassEssays(const ClassGroup& group) {
  QString text;
  for (std::size_t column = 0; column < group.questions.size(); ++column) {
    const ClassQuestion& question = group.questions[column];
    // A group without unscored questions therefore gives an empty text, which the window shows as
    // a note that nobody wrote an essay.
    if (quizfile::InfoFor(question.kind).scored) continue;
    text += QStringLiteral("%1: %2\n\n").arg(QuestionTitle(question), question.text.trimmed());
    for (const ClassStudent& student : group.students)
      if (student.cells[column] == ClassCell::Written)
        text += QStringLiteral("%1:\n%2\n\n").arg(student.name, student.given[column]);
  }
  return text;
}

}  // namespace creator
