#include "quizfile/gift/gift_reader.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include "quizfile/line_reader.h"

namespace quizfile {

namespace {

// ">" only after "-": "-\\>" is how a text keeps an arrow that is no pair.
const QString kSpecials = QStringLiteral("~=#{}:\\>");

// The position of `needle` from `from` on, passing over escaped characters.
qsizetype IndexOfUnescaped(QStringView text, QStringView needle, qsizetype from = 0) {
  for (qsizetype i = from; i < text.size(); ++i) {
    if (text[i] == u'\\') {
      ++i;
      continue;
    }
    if (text[i] == needle.front() && text.sliced(i).startsWith(needle)) return i;
  }
  return -1;
}

// Hands `add` the characters of `text` with GIFT's escapes resolved.
template <typename Add>
void ForEachUnescaped(QStringView text, Add add) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\\' && i + 1 < text.size()) {
      const QChar next = text[i + 1];
      if (next == u'n' || kSpecials.contains(next)) {
        add(next == u'n' ? QChar(u'\n') : next);
        ++i;
        continue;
      }
    }
    add(c);
  }
}

QString Unescape(QStringView text) {
  QString plain;
  plain.reserve(text.size());
  ForEachUnescaped(text, [&plain](QChar c) { plain += c; });
  return plain;
}

// Every run of white space that holds a line break or a tab becomes one blank:
// a quiz holds each text on one line. Other blanks stay as written. Built a
// character at a time, so that the text is never held twice for it.
class OneLine {
 public:
  explicit OneLine(qsizetype size) { line_.reserve(size); }
  void add(QChar c) {
    if (c == u'\n' || c == u'\r' || c == u'\t') {
      if (breaking_) return;
      while (!line_.isEmpty() && line_.back() == u' ') line_.chop(1);
      line_ += u' ';
      breaking_ = true;
      return;
    }
    if (breaking_ && c.isSpace()) return;
    breaking_ = false;
    line_ += c;
  }
  QString take() { return std::move(line_); }

 private:
  QString line_;
  bool breaking_ = false;  // within a run that holds a break
};

// In place: the text is a question's worth and is not copied again.
QString TrimmedStart(QString text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  text.remove(0, i);
  return text;
}

QString TrimmedEnd(QString text) {
  qsizetype n = text.size();
  while (n > 0 && text[n - 1].isSpace()) --n;
  text.truncate(n);
  return text;
}

enum class TextFormat { Moodle, Html, Plain, Markdown };

// Takes a leading "[html]", "[moodle]", "[plain]" or "[markdown]" off `raw`.
TextFormat TakeFormat(QStringView& raw, TextFormat inherited) {
  const QStringView trimmed = raw.trimmed();
  static const std::pair<const char16_t*, TextFormat> prefixes[] = {{u"[html]", TextFormat::Html},
                                                                    {u"[moodle]", TextFormat::Moodle},
                                                                    {u"[plain]", TextFormat::Plain},
                                                                    {u"[markdown]", TextFormat::Markdown}};
  for (const auto& [prefix, format] : prefixes) {
    const QStringView p(prefix);
    if (trimmed.startsWith(p)) {
      raw = trimmed.sliced(p.size());
      return format;
    }
  }
  return inherited;
}

// Escapes resolved, HTML made plain, on one line; the ends are left as they are.
QString PlainText(QStringView raw, TextFormat format) {
  // HTML's white space is collapsed to single blanks already; a text without
  // escapes is read where it stands.
  if (format == TextFormat::Html)
    return raw.contains(u'\\') ? PlainTextFromHtml(Unescape(raw)) : PlainTextFromHtml(raw);
  OneLine line(raw.size());
  ForEachUnescaped(raw, [&line](QChar c) { line.add(c); });
  return line.take();
}

QString PlainField(QStringView raw, TextFormat inherited) {
  const TextFormat format = TakeFormat(raw, inherited);
  return PlainText(raw, format).trimmed();
}

// "%50%" at the start of an entry.
std::optional<double> TakeWeight(QStringView& entry) {
  entry = entry.trimmed();
  if (!entry.startsWith(u'%')) return std::nullopt;
  const qsizetype end = entry.indexOf(u'%', 1);
  if (end < 0) return std::nullopt;
  bool ok = false;
  const double weight = entry.sliced(1, end - 1).toDouble(&ok);
  if (!ok) return std::nullopt;
  entry = entry.sliced(end + 1);
  return weight;
}

// With `pairs`, "->" splits a matching entry; elsewhere it is ordinary text.
GiftAnswer ReadAnswer(QChar mark, QStringView entry, TextFormat inherited, bool pairs) {
  GiftAnswer answer;
  answer.right = mark == u'=';
  answer.weight = TakeWeight(entry);
  const qsizetype hash = IndexOfUnescaped(entry, u"#");
  if (hash >= 0) {
    answer.feedback = PlainField(entry.sliced(hash + 1), inherited);
    entry = entry.first(hash);
  }
  const qsizetype arrow = pairs ? IndexOfUnescaped(entry, u"->") : -1;
  if (arrow >= 0) {
    answer.matchTarget = PlainField(entry.sliced(arrow + 2), inherited);
    entry = entry.first(arrow);
  }
  answer.text = PlainField(entry, inherited);
  return answer;
}

// The "=" and "~" entries of a block body, each up to the next mark.
std::vector<std::pair<QChar, QStringView>> SplitEntries(QStringView body) {
  std::vector<std::pair<QChar, QStringView>> entries;
  qsizetype start = -1;
  for (qsizetype i = 0; i < body.size(); ++i) {
    if (body[i] == u'\\') {
      ++i;
      continue;
    }
    if (body[i] != u'=' && body[i] != u'~') continue;
    if (start >= 0) entries.emplace_back(body[start], body.sliced(start + 1, i - start - 1));
    start = i;
  }
  if (start >= 0) entries.emplace_back(body[start], body.sliced(start + 1));
  return entries;
}

std::optional<bool> TruthWord(QStringView word) {
  const QString upper = word.trimmed().toString().toUpper();
  if (upper == u"T" || upper == u"TRUE") return true;
  if (upper == u"F" || upper == u"FALSE") return false;
  return std::nullopt;
}

// At most kLongestName characters of `text`, "..." after them when cut.
QString Shortened(const QString& text) {
  return text.size() <= kLongestName ? text : text.first(kLongestName) + QStringLiteral("...");
}

QString ReaderText(const char* text) { return QCoreApplication::translate("quizfile::GiftReader", text); }

// "1:MC:" and the like: the head of an answer embedded in the text, which
// only a cloze question knows.
bool StartsEmbeddedAnswer(QStringView body) {
  qsizetype i = 0;
  while (i < body.size() && body[i].isDigit()) ++i;
  if (i == body.size() || body[i] != u':') return false;
  const qsizetype letters = ++i;
  while (i < body.size() && (body[i].isLetter() || body[i] == u'_')) ++i;
  return i > letters && i < body.size() && body[i] == u':';
}

// An entry with neither text nor a match is no answer: "{~ =a ~b}" holds two.
void DropEmptyAnswers(std::vector<GiftAnswer>& answers) {
  std::erase_if(answers, [](const GiftAnswer& a) { return a.text.isEmpty() && a.matchTarget.isEmpty(); });
}

bool ReadTrueFalse(QStringView body, TextFormat format, GiftQuestion& question) {
  const qsizetype hash = IndexOfUnescaped(body, u"#");
  const std::optional<bool> truth = TruthWord(hash < 0 ? body : body.first(hash));
  if (!truth) return false;
  question.kind = GiftKind::TrueFalse;
  question.truth = *truth;
  for (qsizetype from = hash; from >= 0;) {
    const qsizetype next = IndexOfUnescaped(body, u"#", from + 1);
    const QString feedback = PlainField(body.sliced(from + 1, (next < 0 ? body.size() : next) - from - 1), format);
    if (!feedback.isEmpty()) question.truthFeedback.append(feedback);
    from = next;
  }
  return true;
}

GiftKind KindOfEntries(const std::vector<GiftAnswer>& answers, bool anyTilde) {
  if (anyTilde) {
    const bool anyRight = std::any_of(answers.begin(), answers.end(), [](const GiftAnswer& a) { return a.right; });
    const bool anyWeight =
        std::any_of(answers.begin(), answers.end(), [](const GiftAnswer& a) { return a.weight && *a.weight > 0; });
    return !anyRight && anyWeight ? GiftKind::MultipleResponse : GiftKind::MultipleChoice;
  }
  const bool pairs =
      std::any_of(answers.begin(), answers.end(), [](const GiftAnswer& a) { return !a.matchTarget.isEmpty(); });
  return pairs ? GiftKind::Matching : GiftKind::ShortAnswer;
}

// Decides the kind from the block and reads its answers; the reason when the
// block cannot be read.
std::optional<QString> ReadBlock(QStringView block, TextFormat format, GiftQuestion& question) {
  const qsizetype general = IndexOfUnescaped(block, u"####");
  if (general >= 0) {
    question.generalFeedback = PlainField(block.sliced(general + 4), format);
    block = block.first(general);
  }
  const QStringView body = block.trimmed();
  if (body.isEmpty()) {
    question.kind = GiftKind::Essay;
    return std::nullopt;
  }
  const QString noAnswer = ReaderText(QT_TRANSLATE_NOOP("quizfile::GiftReader", "its answer block holds no answer"));
  if (StartsEmbeddedAnswer(body))
    return ReaderText(QT_TRANSLATE_NOOP("quizfile::GiftReader",
                                        "its answers are embedded in the text (a cloze question), which a quiz "
                                        "cannot keep"));
  if (body.startsWith(u'#')) {
    question.kind = GiftKind::Numerical;
    return body.sliced(1).trimmed().isEmpty() ? std::optional(noAnswer) : std::nullopt;
  }
  const bool anyTilde = IndexOfUnescaped(body, u"~") >= 0;
  if (!anyTilde && ReadTrueFalse(body, format, question)) return std::nullopt;
  std::vector<std::pair<QChar, QStringView>> entries = SplitEntries(body);
  // One answer needs no "=": "{One}" accepts "One".
  const QString skipped =
      entries.empty() ? QString() : PlainField(body.first(entries.front().second.data() - body.data() - 1), format);
  if (entries.empty()) entries.emplace_back(u'=', body);
  if (!skipped.isEmpty())
    //: %1 is the text that stood before the first "~" or "=" of the answer block.
    question.notes.append(
        ReaderText(QT_TRANSLATE_NOOP("quizfile::GiftReader", "the text \"%1\" before its first answer was dropped"))
            .arg(Shortened(skipped)));
  for (const auto& [mark, entry] : entries) question.answers.push_back(ReadAnswer(mark, entry, format, !anyTilde));
  DropEmptyAnswers(question.answers);
  if (question.answers.empty()) return noAnswer;
  question.kind = KindOfEntries(question.answers, anyTilde);
  return std::nullopt;
}

// A question's lines: while they follow one another in the file, a view of
// them; joined with '\n' into a string of its own only when a comment or
// category line stood between them, which is left out.
struct RawQuestion {
  int line = 0;
  QStringView lines;
  QString joined;
  bool separated = false;   // `joined` holds the lines
  bool laterTitle = false;  // a line after the first begins with "::"

  QStringView text() const { return separated ? QStringView(joined) : lines; }
  bool isEmpty() const { return line == 0; }
  // Adds `next`, a line of `file`; `afterGap` when lines were left out since
  // the line added last.
  void add(QStringView file, QStringView next, bool afterGap) {
    if (!separated && afterGap) {
      joined = lines.toString();
      separated = true;
    }
    if (separated) {
      joined += u'\n';
      joined += next;
    } else {
      lines = file.sliced(lines.data() - file.data(), next.data() + next.size() - lines.data());
    }
  }
};

QString RunTogetherNote() {
  return ReaderText(QT_TRANSLATE_NOOP("quizfile::GiftReader",
                                      "questions seem to run together here; a blank line ends each question"));
}

// Reads the question; the reason when it cannot be read.
std::optional<QString> ReadQuestion(const RawQuestion& raw, GiftQuestion& question) {
  question.line = raw.line;
  QStringView rest = raw.text().trimmed();
  if (rest.startsWith(u"::")) {
    const qsizetype end = IndexOfUnescaped(rest, u"::", 2);
    if (end < 0) return QCoreApplication::translate("quizfile::GiftReader", "its title is never closed");
    question.title = PlainText(rest.sliced(2, end - 2), TextFormat::Plain).trimmed();
    rest = rest.sliced(end + 2);
  }
  const TextFormat format = TakeFormat(rest, TextFormat::Moodle);
  const qsizetype open = IndexOfUnescaped(rest, u"{");
  if (open < 0) {
    question.kind = GiftKind::Description;
    question.text = PlainText(rest, format).trimmed();
    return std::nullopt;
  }
  const qsizetype close = IndexOfUnescaped(rest, u"}", open + 1);
  // The texts are trimmed where they stand: a question may be a whole bank.
  QString before = TrimmedStart(PlainText(rest.first(open), format));
  if (close < 0) {
    question.text = std::move(before).trimmed();
    return QCoreApplication::translate("quizfile::GiftReader", "its answer block is never closed");
  }
  if (const qsizetype second = IndexOfUnescaped(rest, u"{", close + 1); second >= 0) {
    question.text = std::move(before).trimmed();
    if (rest.sliced(close, second - close).contains(u'\n')) question.notes.append(RunTogetherNote());
    return ReaderText(
        QT_TRANSLATE_NOOP("quizfile::GiftReader", "it holds more than one answer block, which a quiz cannot keep"));
  }
  const QString after = TrimmedEnd(PlainText(rest.sliced(close + 1), format));
  if (QStringView(after).trimmed().isEmpty()) {
    question.text = std::move(before).trimmed();
  } else {
    question.blankAt = before.size();
    question.text = std::move(before) + after;
  }
  return ReadBlock(rest.sliced(open + 1, close - open - 1), format, question);
}

// The value of the "src" attribute of `tag` (what follows "<img" up to the
// tag's end), quoted or not, with GIFT's escapes and HTML's entities resolved.
QString SourceOf(QStringView tag) {
  for (qsizetype at = tag.indexOf(u"src", 0, Qt::CaseInsensitive); at >= 0;
       at = tag.indexOf(u"src", at + 3, Qt::CaseInsensitive)) {
    if (at > 0 && !tag[at - 1].isSpace()) continue;
    qsizetype i = at + 3;
    while (i < tag.size() && tag[i].isSpace()) ++i;
    if (i == tag.size() || tag[i] != u'=') continue;
    ++i;
    while (i < tag.size() && tag[i].isSpace()) ++i;
    const bool quoted = i < tag.size() && (tag[i] == u'"' || tag[i] == u'\'');
    const QChar quote = quoted ? tag[i++] : QChar();
    qsizetype end = i;
    while (end < tag.size() && (quoted ? tag[end] != quote : !tag[end].isSpace() && tag[end] != u'>')) ++end;
    return PlainTextFromHtml(Unescape(tag.sliced(i, end - i))).trimmed();
  }
  return QString();
}

// "<img" and "<a " tags in a question that holds [html] text, which the
// plain text loses, and where the first image comes from.
void CountHtmlMedia(QStringView raw, GiftQuestion& question) {
  if (!raw.contains(u"[html]", Qt::CaseInsensitive)) return;
  for (qsizetype i = raw.indexOf(u'<'); i >= 0; i = raw.indexOf(u'<', i + 1)) {
    const QStringView tag = raw.sliced(i + 1, std::min<qsizetype>(4, raw.size() - i - 1));
    if (tag.startsWith(u"img", Qt::CaseInsensitive) && (tag.size() == 3 || !tag[3].isLetterOrNumber())) {
      if (question.images++ > 0) continue;
      const qsizetype close = raw.indexOf(u'>', i);
      question.firstImage = SourceOf(raw.sliced(i + 4, (close < 0 ? raw.size() : close) - i - 4));
    } else if (tag.size() > 1 && tag.startsWith(u"a", Qt::CaseInsensitive) && tag[1].isSpace()) {
      ++question.links;
    }
  }
}

bool IsComment(QStringView line) { return line.trimmed().startsWith(u"//"); }

// Gives `take` the text's questions one by one, each the run of lines between
// blank lines: only one question's lines are held at a time.
template <typename Take>
void SplitQuestions(const QString& text, int& categories, Take take) {
  RawQuestion current;
  int number = 0;
  bool gap = false;  // lines left out since the question's line added last
  const auto finish = [&] {
    if (!current.isEmpty()) take(current);
    current = RawQuestion();
  };
  for (qsizetype start = 0; start <= text.size();) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    QStringView line = QStringView(text).sliced(start, end - start);
    start = end + 1;
    ++number;
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty()) {
      finish();
      continue;
    }
    if (IsComment(line)) {
      gap = true;
      continue;
    }
    if (line.trimmed().startsWith(u"$CATEGORY:")) {
      ++categories;
      gap = true;
      continue;
    }
    if (current.isEmpty()) {
      current.line = number;
      current.lines = line;
    } else {
      current.add(text, line, gap);
      if (line.trimmed().startsWith(u"::")) current.laterTitle = true;
    }
    gap = false;
  }
  finish();
}

}  // namespace

QString FirstWords(const QString& text) {
  constexpr int kWords = 6;
  QString words;
  int count = 0;
  // Word by word up to the seventh: a long text is never split whole.
  for (qsizetype i = 0; i < text.size();) {
    while (i < text.size() && text[i] == u' ') ++i;
    if (i == text.size()) break;
    if (count == kWords) return words.size() > kLongestName ? Shortened(words) : words + QStringLiteral("...");
    qsizetype end = i;
    while (end < text.size() && text[end] != u' ' && end - i <= kLongestName) ++end;
    if (count++ > 0) words += u' ';
    words += QStringView(text).sliced(i, end - i);
    while (end < text.size() && text[end] != u' ') ++end;
    i = end;
  }
  return Shortened(words);
}

QString GiftQuestion::name() const { return title.isEmpty() ? FirstWords(text) : Shortened(title); }

int ReadGiftQuestions(const QString& text, const GiftQuestionTaker& take) {
  int categories = 0;
  SplitQuestions(text, categories, [&take](const RawQuestion& raw) {
    GiftQuestion question;
    if (raw.laterTitle) question.notes.append(RunTogetherNote());
    const std::optional<QString> problem = ReadQuestion(raw, question);
    CountHtmlMedia(raw.text(), question);
    question.notes.removeDuplicates();
    take(question, problem);
  });
  return categories;
}

GiftDocument ReadGift(const QString& text) {
  GiftDocument document;
  document.categories =
      ReadGiftQuestions(text, [&document](GiftQuestion& question, const std::optional<QString>& problem) {
        for (const QString& note : question.notes) document.notes.push_back({question.line, question.name(), note});
        if (problem)
          document.problems.push_back({question.line, question.name(), *problem});
        else
          document.questions.push_back(std::move(question));
      });
  return document;
}

GiftDocument ReadGift(const QByteArray& bytes) { return ReadGift(DecodeQuizText(bytes)); }

namespace {

QString DecodeEntity(QStringView name) {
  static const QHash<QString, QString> named{
      {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
      {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
      {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")}};
  if (name.startsWith(u'#')) {
    bool ok = false;
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    const uint code = (hex ? name.sliced(2) : name.sliced(1)).toUInt(&ok, hex ? 16 : 10);
    if (!ok || code == 0 || code > 0x10FFFF) return QString();
    const char32_t c = code;
    return QString::fromUcs4(&c, 1);
  }
  return named.value(name.toString());
}

bool IsBreakingTag(QStringView tag) {
  static const QStringList breaking{QStringLiteral("br"), QStringLiteral("p"), QStringLiteral("div"),
                                    QStringLiteral("li"), QStringLiteral("tr")};
  return breaking.contains(tag.toString().toLower());
}

// The tag's name, without its "/" and attributes.
QStringView TagName(QStringView tag) {
  if (tag.startsWith(u'/')) tag = tag.sliced(1);
  qsizetype end = 0;
  while (end < tag.size() && tag[end].isLetterOrNumber()) ++end;
  return tag.first(end);
}

// White space at the start is kept as one blank too: the text after a block
// keeps its distance from the gap.
void AppendCollapsed(QString& plain, QChar c) {
  if (c.isSpace()) {
    if (plain.isEmpty() || plain.back() != u' ') plain += u' ';
    return;
  }
  plain += c;
}

}  // namespace

QString PlainTextFromHtml(QStringView html) {
  constexpr qsizetype kLongestEntity = 10;
  QString plain;
  plain.reserve(html.size());
  // The next ">" from here on, found once for many tags: text full of "<"
  // and without ">" stays one pass.
  qsizetype nextClose = -1;
  for (qsizetype i = 0; i < html.size(); ++i) {
    const QChar c = html[i];
    const bool tagStart = c == u'<' && i + 1 < html.size() &&
                          (html[i + 1].isLetter() || html[i + 1] == u'/' || html[i + 1] == u'!');
    if (tagStart && nextClose < i) {
      nextClose = html.indexOf(u'>', i);
      if (nextClose < 0) nextClose = html.size();
    }
    if (tagStart && nextClose < html.size()) {
      if (IsBreakingTag(TagName(html.sliced(i + 1, nextClose - i - 1)))) AppendCollapsed(plain, u' ');
      i = nextClose;
      continue;
    }
    const qsizetype semicolon = c == u'&' ? html.sliced(i, std::min(kLongestEntity + 2, html.size() - i)).indexOf(u';')
                                          : -1;
    if (semicolon > 1) {
      const QString decoded = DecodeEntity(html.sliced(i + 1, semicolon - 1));
      if (!decoded.isEmpty()) {
        for (QChar d : decoded) AppendCollapsed(plain, d);
        i += semicolon;
        continue;
      }
    }
    AppendCollapsed(plain, c);
  }
  return plain;
}

}  // namespace quizfile
