#pragma once
// What a GIFT question becomes in a quiz and what a quiz's questions become
// in GIFT, with the report of what had no place on the other side. Shared by
// the command line and the creator's window.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "quizfile/gift/gift_reader.h"

namespace quizfile {

// The gap that an imported question shows where its answer block stood.
inline const QString kImportedGap = QStringLiteral("[         ]");
// The text of the one GIFT matching question that a quiz's matching section becomes.
inline const QString kMatchingQuestionText = QStringLiteral("Match each term with its definition.");

struct GiftReport {
  QStringList leftOut;      // one line per question left out, in the order of the file
  int leftOutHandedOn = 0;  // left-out lines given to GiftImportOptions::leftOutLine instead
  QStringList noticed;      // one line per thing passed over in a question, in the order of the file
  QStringList dropped;      // one line per kind of thing dropped, with its count
  QString summary;          // the count of each kind carried over

  // Everything went across: nothing was left out or dropped.
  bool complete() const { return leftOut.isEmpty() && leftOutHandedOn == 0 && noticed.isEmpty() && dropped.isEmpty(); }
  // The lines as printed: left out, noticed, dropped, then the summary.
  QStringList lines() const;
};

// Exit status of the command line: 0 everything went across, 1 something was
// left out or dropped, 2 nothing could be converted.
inline constexpr int kConvertedAll = 0;
inline constexpr int kConvertedPart = 1;
inline constexpr int kConvertedNothing = 2;

struct GiftImport {
  // The quiz as the creator saves it (CR LF); none when the GIFT text held
  // no question at all.
  std::optional<QString> quizText;
  GiftReport report;
  int exitCode() const;
};

// Where the first picture of a question's [html] text can come from: a file
// inside the GIFT file's folder, which `attach` makes an attachment of the
// quiz (copied beside it, say), giving the name the question's "mm." line
// holds, or none when it cannot. Without a folder every picture is dropped.
struct GiftPictures {
  QString giftFolder;
  std::function<std::optional<QString>(const QString& inGiftFolder)> attach;
};

struct GiftImportOptions {
  GiftPictures pictures;
  // When given, each left-out line goes here as soon as its question is
  // read, instead of into the report: a report as long as a large bank is
  // then never held whole.
  std::function<void(const QString& line)> leftOutLine;
};

// Imports a whole GIFT text in one pass, question by question as it is read;
// the text given over (moved in) is let go before the quiz is laid out.
GiftImport ImportGift(QString giftText, const GiftImportOptions& options = {});
// The same for a file's bytes, decoded as a quiz file is.
GiftImport ImportGift(const QByteArray& giftBytes, const GiftImportOptions& options = {});

// The picture `source` (an <img> tag's "src") as a path relative to `folder`
// when it names a file inside it; none for an address with a scheme (a web
// address, a data: URI), an absolute path, a path that leaves the folder
// (through ".." or a link) and a file that is not there.
std::optional<QString> PictureInFolder(const QString& source, const QString& folder);

struct GiftExport {
  // UTF-8 GIFT text; none when the quiz could not be read or held no question.
  std::optional<QString> giftText;
  GiftReport report;
  QString failure;  // why there is no text, for people
  int exitCode() const;
};

// Reads the quiz at `quizPath` with the player's readers.
GiftExport ExportGift(const QString& quizPath);

}  // namespace quizfile
