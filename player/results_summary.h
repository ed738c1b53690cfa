#pragma once
// File > Results of the player's main window: the summary of the attempt,
// kind by kind, with the student's results saved to a file or printed.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "player/player_services.h"

class QWidget;

namespace player {

// frmResults, modal over `owner`.
void ShowResultsSummary(PlayerServices& services, QWidget* owner);

// The student's name for this attempt, asked the first time it is needed;
// none when the student cancels (an empty answer is asked again next time).
std::optional<QString> AskStudentName(PlayerServices& services);

// `QUIZ-NAME - STUDENT - DATE.bqresults.json`, without characters that no
// file name may hold.
QString DefaultResultsFileName(const QString& quizFileTitle, const QString& student, const QDate& date);

// Asks for the name and the file, and writes the results through the one
// whole-file save; false when nothing was written.
bool SaveResults(PlayerServices& services);
// Asks for the name and prints the summary and every answer.
void PrintResults(PlayerServices& services);

// The printed results: the quiz, the student and the date, the summary, then
// each answer with its verdict.
QStringList ResultsPrintLines(const quizfile::QuizResults& results, const QDate& date);

}  // namespace player
