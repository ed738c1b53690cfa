// Importing generated GIFT question banks of 1, 10 and 36 MB (the size of the
// largest bank a teacher sent) with `quizmake --import-gift FILE -o OUT`,
// beside the floor of the same file read and decoded once (read_floor). Two
// shapes: many questions, mixing every kind, titles, feedback, [html] text
// and categories, almost all of them left out, as in any bank larger than a
// quiz holds, so that the report is as long as the bank; and one question as
// long as the file, in [html] text (a whole bank saved without line breaks).
// Each run is a process of its own; prints seconds and peak memory (maximum
// resident set) in MiB.
//
//   gift_import_bench BIN_DIR [SIZES_MB...]

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "process_measure.h"

namespace {

using bench::Measure;
using bench::Run;

// One question of each sort after another, each numbered so that no two
// texts are alike.
QByteArray Question(int i) {
  const QByteArray n = QByteArray::number(i);
  switch (i % 8) {
    case 0:
      return "::Gas " + n + "::Which gas do green plants take in from the air, sample " + n +
             "? {\n\t=Carbon dioxide#Right: they give out oxygen.\n\t~Oxygen#No.\n\t~Nitrogen\n}\n\n";
    case 1: return "::Whale " + n + "::A whale numbered " + n + " is a mammal. {TRUE#Correct: it breathes air.}\n\n";
    case 2: return "::Heart " + n + "::How many chambers does heart " + n + " have? {=four =4 =%50%two pairs}\n\n";
    case 3:
      return "::Cell " + n + "::[html]<p>Which part of a <b>plant</b> cell " + n +
             " is <em>not</em> in an animal cell?</p> {\n\t=[html]The cell wall\n\t~The nucleus\n\t~The "
             "membrane\n\t####[html]<p>Plant cells have chloroplasts&nbsp;&amp; a vacuole.</p>\n}\n\n";
    case 4:
      return "Match each planet of set " + n +
             " with its place. {\n\t=Mercury -> first\n\t=Venus -> second\n\t=Earth -> third\n}\n\n";
    case 5:
      return "::Organ " + n + "::Which is the largest organ, case " + n +
             "? {\n\t~The heart\n\t~The liver\n\t=The skin\n\t~The brain\n}\n\n";
    case 6:
      return "$CATEGORY: $course$/Science/Part " + n + "\n\n::Boil " + n + "::At what temperature does water " + n +
             " boil? {#100:0}\n\n";
    default: return "::Essay " + n + "::Describe experiment " + n + " that shows that plants need light. {}\n\n";
  }
}

QByteArray Bank(bool oneQuestion, qint64 bytes) {
  QByteArray bank;
  bank.reserve(bytes + 4096);
  if (oneQuestion) {
    bank += "::Long::[html]<p>";
    while (bank.size() < bytes) bank += "Which <b>planet</b> &amp; which moon? ";
    return bank + "</p>{=Mercury ~Venus ~Mars}\n";
  }
  for (int i = 0; bank.size() < bytes; ++i) bank += Question(i);
  return bank;
}

void Row(const char* what, const Run& run, const Run& floor, double fileMiB) {
  std::printf("  %-22s %8.3f s  %7.1f MiB (x%5.1f file)   x%6.1f floor time\n", what, run.seconds, run.peakMiB,
              run.peakMiB / fileMiB, run.seconds / floor.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<bench::Arguments> arguments = bench::ReadArguments(argc, argv, {1, 10, 36});
  if (!arguments) return 2;
  const std::string& bin = arguments->bin;

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("bank.gift"));
  const std::string file = QFile::encodeName(path).toStdString();
  const std::string out = QFile::encodeName(folder.filePath(QStringLiteral("bank.thq"))).toStdString();
  for (bool oneQuestion : {false, true}) {
    for (int mb : arguments->sizes) {
      QFile bank(path);
      if (!bank.open(QIODevice::WriteOnly) || bank.write(Bank(oneQuestion, qint64(mb) * 1000 * 1000)) < 0) return 2;
      bank.close();
      const int repeats = mb > 10 ? 1 : 3;
      const double fileMiB = QFileInfo(path).size() / 1048576.0;
      std::printf("%d MB GIFT bank of %s (%.1f MiB file):\n", mb, oneQuestion ? "one question" : "many questions",
                  fileMiB);
      const Run floor = Measure({bin + "/read_floor", file}, repeats);
      const Run import = Measure({bin + "/quizmake", "--import-gift", file, "-o", out}, repeats);
      Row("floor", floor, floor, fileMiB);
      Row("quizmake --import-gift", import, floor, fileMiB);
    }
  }
  std::printf("Target: linear in the file, peak within a few times the file.\n");
  return 0;
}
