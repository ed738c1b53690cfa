/*
 * Chooses between US Letter and A4 by looking up a locale's territory in a fixed table.
 */
#include "platform/print_document.h"

#include <algorithm>
#include <array>

namespace platform {

QPageSize::PageSizeId PaperSizeFor(const QLocale& locale) {
  static constexpr std::array kLetterCountries{
      QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,     QLocale::Belize,    QLocale::Chile,
      QLocale::Colombia,     QLocale::CostaRica,  QLocale::Guatemala,  QLocale::Nicaragua, QLocale::Panama,
      QLocale::Philippines,  QLocale::PuertoRico, QLocale::ElSalvador, QLocale::Venezuela};
  // The territory decides, not the language: en_US gives Letter and en_GB gives A4, es_MX Letter
  // and es_ES A4.
  const bool letter = std::find(kLetterCountries.begin(), kLetterCountries.end(), locale.territory()) !=
                      kLetterCountries.end();
  return letter ? QPageSize::Letter : QPageSize::A4;
}

}  // namespace platform
