#pragma once
// Extra time as a school grants it without changing the quiz: a share added
// to the quiz's time limit, or no limit at all. The player takes it from its
// command line and configuration, a web page from its address, an LMS
// package from its platform's launch data; all of them read it alike.

#include <QStringView>
#include <optional>

namespace quizfile {

inline constexpr int kMaxExtraTimePercent = 1000;

struct ExtraTime {
  int percent = 0;
  bool unlimited = false;
  bool operator==(const ExtraTime&) const = default;
};

// "25", "25%" (0 to kMaxExtraTimePercent) or "unlimited", letter case and
// outer blanks aside; nothing for anything else.
std::optional<ExtraTime> ParseExtraTime(QStringView text);

}  // namespace quizfile
