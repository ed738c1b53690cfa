#pragma once
// Translations installed into the test's application for one test, removed
// again at its end, so that the next test speaks English.

#include <QCoreApplication>
#include <QTranslator>

#include "platform/translations.h"

namespace testing_doubles {

// Every text in brackets with a mark: "[~] &File". No real language changes
// each text this plainly, so whatever the program writes or reads in every
// locale alike (markers, skeletons) shows at once whether it went through it.
class PseudoTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    Q_UNUSED(context);
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    return QStringLiteral("[~] ") + QString::fromUtf8(source);
  }
  bool isEmpty() const override { return false; }
};

class ScopedTranslations {
 public:
  // The program's translations of `locale` from `dataFolder`, as the start-up loads them.
  ScopedTranslations(const QString& dataFolder, const QLocale& locale)
      : found_(platform::LoadTranslations(dataFolder, locale)) {}
  // The pseudo-translation.
  ScopedTranslations() : found_(true) {
    auto* pseudo = new PseudoTranslator;
    pseudo->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(pseudo);
  }
  ~ScopedTranslations() {
    // A translator leaves the application when it is deleted.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
  }
  ScopedTranslations(const ScopedTranslations&) = delete;
  ScopedTranslations& operator=(const ScopedTranslations&) = delete;

  bool found() const { return found_; }

 private:
  bool found_;
};

}  // namespace testing_doubles
