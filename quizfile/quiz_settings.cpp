/*
 * Reads a quiz's settings section into a QuizSettings, writes the values as JSON and decides
 * whether a score passes. ReadSettings looks for the marker line, records where it stands and
 * hands the lines after it to a SectionReader, which shares the same line reader and so leaves it
 * just past the section. Each line is split at its colon, matched to a key and applied; a bad line
 * is reported and the reading goes on. Values that were not set keep the defaults of QuizSettings.
 */
#include "quizfile/quiz_settings.h"

#include <QCoreApplication>
#include <array>

#include "quizfile/line_reader.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

// The values index kKeyWords and seenAt_, so Count must stay last: it gives both their size.
enum class Key { TimeLimit, ShuffleQuestions, ShuffleChoices, PassMark, Count };

// In the order of Key, since KeyNamed turns an index into this table straight into a Key.
constexpr std::array<QLatin1StringView, static_cast<std::size_t>(Key::Count)> kKeyWords{
    QLatin1StringView("time limit"), QLatin1StringView("shuffle questions"), QLatin1StringView("shuffle choices"),
    QLatin1StringView("pass mark")};

// The blank inside a key must match exactly: "Time Limit" is found, "time  limit" with two blanks
// is not.
std::optional<Key> KeyNamed(QStringView word) {
  for (std::size_t i = 0; i < kKeyWords.size(); ++i)
    if (word.compare(kKeyWords[i], Qt::CaseInsensitive) == 0) return static_cast<Key>(i);
  return std::nullopt;
}

// Both bounds are allowed values. A point anywhere refuses the value, so "20.5" is never cut down
// to 20.
std::optional<int> WholeNumberIn(QStringView value, int minimum, int maximum) {
  const std::optional<int> number = HeadNumber(value);
  if (!number || value.contains(u'.') || *number < minimum || *number > maximum) return std::nullopt;
  return number;
}

// None for any other word, so that the caller can report it rather than take it as no.
std::optional<bool> YesOrNo(QStringView value) {
  if (value.compare(QLatin1StringView("yes"), Qt::CaseInsensitive) == 0) return true;
  if (value.compare(QLatin1StringView("no"), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

// Reads the section's lines after its marker, up to its end.
class SectionReader {
 public:
  // Keeps references only: the reader, the sink and the settings must outlive it.
  SectionReader(QuizLineReader& reader, MessageSink& sink, QuizSettings& settings)
      : reader_(reader), sink_(sink), settings_(settings) {}

  // Stops at the end marker, at a line with a bar or at the end of the file. What was set before
  // then stays in force in all three cases.
  void read() {
    while (!reader_.atEnd()) {
      const QStringView line = reader_.readLineView().trimmed();
      if (line.isEmpty()) continue;
      // Must come before the test for a bar, because the end marker holds bars itself.
      if (HoldsEnd(line)) return;
      // A bar most likely opens another section whose "|end|" would otherwise be taken for this
      // one's. The line is already read, so ReadSettings goes on with the one after it.
      if (HoldsChar(line, u'|')) {
        say(QCoreApplication::translate("quizfile::QuizSettings",
                                        "A bar stands inside the settings section, which is taken as ended here: "
                                        "end it with a line \"|end|\"."));
        return;
      }
      readSetting(line);
    }
    say(QCoreApplication::translate("quizfile::QuizSettings",
                                    "The file ends inside the settings section: end it with \"|end|\"."));
  }

 private:
  void say(const QString& text) { sink_.showMessageAt(text, reader_.lineNumber()); }

  void readSetting(QStringView line) {
    // The first colon splits the line; later ones belong to the value, so "time limit: 1:30" has
    // the value "1:30".
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
      say(QCoreApplication::translate("quizfile::QuizSettings",
                                      "This line is no setting: write a key, a colon and a value, as in "
                                      "\"time limit: 20\"."));
      return;
    }
    const QStringView word = line.left(colon).trimmed();
    const QStringView value = line.mid(colon + 1).trimmed();
    const std::optional<Key> key = KeyNamed(word);
    if (!key) {
      say(QCoreApplication::translate("quizfile::QuizSettings",
                                      "Unknown setting \"%1\": the settings are time limit, shuffle questions, "
                                      "shuffle choices and pass mark.")
              .arg(word));
      return;
    }
    // A reference, so that the assignment below marks the key as seen.
    int& seenAt = seenAt_[static_cast<std::size_t>(*key)];
    if (seenAt != kNoLine) {
      say(QCoreApplication::translate("quizfile::QuizSettings",
                                      "The setting \"%1\" is given again; the one at line %2 counts.")
              .arg(kKeyWords[static_cast<std::size_t>(*key)], QString::number(seenAt)));
      return;
    }
    // Set before the value is checked, so a wrong value uses up its key: after "time limit: 900" a
    // later "time limit: 20" is reported as a repeat and no limit is set.
    seenAt = reader_.lineNumber();
    apply(*key, value);
  }

  void apply(Key key, QStringView value) {
    switch (key) {
      case Key::TimeLimit:
        // The assignment is meant: the field takes the result, and the test asks whether it holds
        // a number.
        if (!(settings_.timeLimitMinutes = WholeNumberIn(value, kMinTimeLimitMinutes, kMaxTimeLimitMinutes)))
          say(QCoreApplication::translate("quizfile::QuizSettings",
                                          "The time limit is a whole number of minutes from 1 to 600, not \"%1\".")
                  .arg(value));
        return;
      case Key::PassMark:
        // Tests for a value, not for a value other than zero, so a pass mark of 0 is accepted.
        if (!(settings_.passMarkPercent = WholeNumberIn(value, kMinPassMarkPercent, kMaxPassMarkPercent)))
          say(QCoreApplication::translate("quizfile::QuizSettings",
                                          "The pass mark is a whole percentage from 0 to 100, not \"%1\".")
                  .arg(value));
        return;
      case Key::ShuffleQuestions:
      case Key::ShuffleChoices: {
        const std::optional<bool> yes = YesOrNo(value);
        // The flag is left untouched, so the default, no shuffling, stays in force.
        if (!yes) {
          say(QCoreApplication::translate("quizfile::QuizSettings", "The setting \"%1\" takes yes or no, not \"%2\".")
                  .arg(kKeyWords[static_cast<std::size_t>(key)], value));
          return;
        }
        (key == Key::ShuffleQuestions ? settings_.shuffleQuestions : settings_.shuffleChoices) = *yes;
        return;
      }
      // Never comes from KeyNamed; listed so that the switch covers the whole enum.
      case Key::Count: return;
    }
  }

  QuizLineReader& reader_;
  MessageSink& sink_;
  QuizSettings& settings_;
  // Starts at zeros, which must equal kNoLine for a key not yet met to pass the test in
  // readSetting.
  std::array<int, static_cast<std::size_t>(Key::Count)> seenAt_{};
};

bool HoldsSettingsMarker(QStringView line) { return IndexOfText(line, QStringView(kSettingsMarker)) >= 0; }

// Goes on after the first section only to find a second one. It stops at that one, so a third
// gives no further warning.
QuizSettings ReadSettings(QuizLineReader& reader, MessageSink& sink) {
  QuizSettings settings;
  while (!reader.atEnd()) {
    if (!HoldsSettingsMarker(reader.readLineView())) continue;
    if (settings.present()) {
      sink.showWarningAt(QCoreApplication::translate("quizfile::QuizSettings",
                                                     "This is a second settings section: only the one at line %1 "
                                                     "counts, and this one is never read.")
                             .arg(settings.sectionLine),
                         reader.lineNumber());
      break;
    }
    // Set before the section is read and whatever it holds, so present() is true even for an empty
    // section or one with only wrong lines.
    settings.sectionLine = reader.lineNumber();
    SectionReader(reader, sink, settings).read();
  }
  return settings;
}

}  // namespace

// A quiz that can't be opened gives defaults whose present() is false, the same as a quiz without
// settings; only the sink tells them apart.
QuizSettings ReadQuizSettings(const QString& quizPath, MessageSink& sink) {
  QuizLineReader reader;
  if (!OpenOrReport(reader, quizPath, sink)) return {};
  return ReadSettings(reader, sink);
}

QuizSettings ReadQuizSettingsText(const QString& text, MessageSink& sink) {
  QuizLineReader reader;
  reader.openText(text);
  return ReadSettings(reader, sink);
}

// Runs the full reading and drops its messages, so a quiz that can't be read counts as one without
// settings.
bool QuizSettingsPresent(const QString& quizPath) {
  CollectingMessageSink ignored;
  return ReadQuizSettings(quizPath, ignored).present();
}

QJsonObject SettingsJson(const QuizSettings& settings) {
  auto optional = [](const std::optional<int>& value) { return value ? QJsonValue(*value) : QJsonValue(); };
  return QJsonObject{{QStringLiteral("timeLimitMinutes"), optional(settings.timeLimitMinutes)},
                     {QStringLiteral("shuffleQuestions"), settings.shuffleQuestions},
                     {QStringLiteral("shuffleChoices"), settings.shuffleChoices},
                     {QStringLiteral("passMarkPercent"), optional(settings.passMarkPercent)}};
}

// Compares right / scored with mark / 100 by cross-multiplying: 2 of 3 against a mark of 67 gives
// 200 >= 201, a miss, though 66.67 would round to 67. The casts come before the products so that
// these can't overflow an int.
std::optional<bool> PassedByMark(std::optional<int> passMarkPercent, int right, int scored) {
  if (!passMarkPercent || scored <= 0) return std::nullopt;
  return static_cast<qint64>(right) * 100 >= static_cast<qint64>(*passMarkPercent) * scored;
}

}  // namespace quizfile
