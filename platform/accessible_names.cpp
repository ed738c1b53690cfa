#include "platform/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>

namespace platform {

namespace {

constexpr char kSpokenPrefix[] = "spokenPrefix";
constexpr char kSpokenAsButton[] = "spokenAsButton";

class SpokenLabel : public QAccessibleWidget {
 public:
  SpokenLabel(QLabel* label, bool button)
      : QAccessibleWidget(label, button ? QAccessible::Button : QAccessible::StaticText), button_(button) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return SpokenName(static_cast<const QLabel*>(widget()));
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (button_) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (button_ && action == pressAction())
      QMetaObject::invokeMethod(widget(), "press");
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  bool button_;
};

QAccessibleInterface* SpokenLabelFactory(const QString& className, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (className != QLatin1String(object->metaObject()->className()) || !label ||
      !label->property(kSpokenPrefix).isValid())
    return nullptr;
  return new SpokenLabel(label, label->property(kSpokenAsButton).toBool());
}

void Speak(QLabel* label, const QString& what, bool button) {
  static const bool installed = (QAccessible::installFactory(SpokenLabelFactory), true);
  (void)installed;
  label->setProperty(kSpokenPrefix, what);
  label->setProperty(kSpokenAsButton, button);
}

}  // namespace

void NameByText(QLabel* label, const QString& what) { Speak(label, what, false); }

void SpeakAsButton(QLabel* label, const QString& what) { Speak(label, what, true); }

QString SpokenName(const QLabel* label) {
  const QString what = label->property(kSpokenPrefix).toString();
  const QString text = label->text().trimmed();
  if (what.isEmpty()) return text;
  //: What a control is, then its text, as a screen reader speaks it: "Choice a: Mars".
  return text.isEmpty() ? what : QCoreApplication::translate("platform::SpokenName", "%1: %2").arg(what, text);
}

}  // namespace platform
