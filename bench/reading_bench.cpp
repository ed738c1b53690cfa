// Reading and checking generated quizzes of 1, 10, 60 and 100 MB (60: the
// largest under the 64 MB limit; 100 is refused), of long lines
// and of many short lines, each beside its floor in the same run:
//   quizplay --dump FILE   (the five readers, as the windows read)
//   quizmake --check FILE  (the five checks and the Test summary)
//   read_floor FILE        (the file read and decoded once)
// Each is a process of its own, so that its peak memory (maximum resident
// set) is its own. Prints seconds and MiB, with the ratios the targets name.
//
//   reading_bench BIN_DIR [SIZES_MB...]

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "process_measure.h"

namespace {

using bench::Measure;
using bench::Run;

// The programs' limit: a larger quiz is refused unread.
constexpr qint64 kLimitBytes = 64 * 1024 * 1024;

// Valid questions over and over, numbered 1 to 30 so that only the first 30
// count; long lines: question texts of about 2,000 characters; short lines:
// true/false questions of a few characters each.
QByteArray Quiz(bool longLines, qint64 bytes) {
  QByteArray quiz;
  quiz.reserve(bytes + 4096);
  quiz += longLines ? "|multiple choice|\r\n" : "|true false|\r\n";
  const QByteArray longText(2000, 'x');
  for (int i = 0; quiz.size() < bytes; ++i) {
    const QByteArray number = QByteArray::number(i % 30 + 1);
    if (longLines)
      quiz += number + ". " + longText + "?\r\na. one\r\nb. two\r\nc. three\r\na\r\n";
    else
      quiz += number + ". Is it?\r\nT\r\n";
  }
  quiz += "|end|\r\n";
  return quiz;
}

void Row(const char* what, const Run& run, const Run& floor, const Run* tenMb, double fileMiB, int mb) {
  std::printf("  %-16s %8.3f s  %7.1f MiB (x%4.1f file)   x%6.1f floor", what, run.seconds, run.peakMiB,
              run.peakMiB / fileMiB, run.seconds / floor.seconds);
  if (tenMb) {
    const double times = run.seconds / tenMb->seconds;
    std::printf("   x%5.1f 10 MB (x%4.2f of linear)", times, times / (mb / 10.0));
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<bench::Arguments> arguments = bench::ReadArguments(argc, argv, {1, 10, 60, 100});
  if (!arguments) return 2;
  const std::string& bin = arguments->bin;
  const std::vector<int>& sizes = arguments->sizes;

  QTemporaryDir folder;
  std::map<std::pair<bool, std::string>, Run> tenMb;
  for (bool longLines : {true, false}) {
    for (int mb : sizes) {
      const QString path = folder.filePath(QStringLiteral("bench.thq"));
      QFile out(path);
      if (!out.open(QIODevice::WriteOnly) || out.write(Quiz(longLines, qint64(mb) * 1000 * 1000)) < 0) return 2;
      out.close();
      const std::string file = QFile::encodeName(path).toStdString();
      const int repeats = mb > 10 ? 1 : 3;
      const double fileMiB = QFileInfo(path).size() / 1048576.0;
      const bool refused = QFileInfo(path).size() > kLimitBytes;
      std::printf("%d MB of %s (%.1f MiB file)%s:\n", mb, longLines ? "long lines" : "short lines", fileMiB,
                  refused ? ", over the 64 MB limit: refused, the times are those of the refusal" : "");
      const Run floor = Measure({bin + "/read_floor", file}, repeats);
      const Run dump = Measure({bin + "/quizplay", "--dump", file}, repeats);
      const Run check = Measure({bin + "/quizmake", "--check", file}, repeats);
      const auto ten = [&](const char* what) {
        const auto found = tenMb.find({longLines, what});
        return mb > 10 && !refused && found != tenMb.end() ? &found->second : nullptr;
      };
      Row("floor", floor, floor, nullptr, fileMiB, mb);
      Row("quizplay --dump", dump, floor, ten("dump"), fileMiB, mb);
      Row("quizmake --check", check, floor, ten("check"), fileMiB, mb);
      if (mb == 10) {
        tenMb[{longLines, "dump"}] = dump;
        tenMb[{longLines, "check"}] = check;
      }
    }
  }
  std::printf(
      "Targets: 10 MB under 0.1 s and within x5 the floor; 100 MB within x11 of 10 MB; peak under 2x the file.\n"
      "Quizzes over 64 MB are refused before they are read, so the largest accepted size (60 MB) stands for\n"
      "100 MB: within x1.1 of linear; 100 MB itself shows only how soon it is refused.\n");
  return 0;
}
