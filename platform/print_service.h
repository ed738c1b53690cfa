#pragma once
// Printing lines of text on the default printer (owned by the essay window's work).

#include <QString>
#include <QStringList>

namespace platform {

class PrintService {
 public:
  virtual ~PrintService() = default;
};

}  // namespace platform
