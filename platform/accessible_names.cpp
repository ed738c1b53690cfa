#include "platform/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

namespace platform {

namespace {

constexpr char kSpokenPrefix[] = "spokenPrefix";
constexpr char kSpokenAsButton[] = "spokenAsButton";
constexpr char kSpokenByParent[] = "spokenByParent";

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
  // Only the parts that say something of their own, such as a scroll bar.
  int childCount() const override { return int(spokenChildren().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = spokenChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? int(spokenChildren().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }
  void doAction(const QString& action) override {
    if (button_ && action == pressAction())
      QMetaObject::invokeMethod(widget(), "press");
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QList<QWidget*> spokenChildren() const {
    QList<QWidget*> children;
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow() && !child->property(kSpokenByParent).toBool()) children.append(child);
    return children;
  }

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

void SpokenByParent(QWidget* part) { part->setProperty(kSpokenByParent, true); }

QString SpokenName(const QLabel* label) {
  const QString what = label->property(kSpokenPrefix).toString();
  const QString text = label->text().trimmed();
  if (what.isEmpty()) return text;
  //: What a control is, then its text, as a screen reader speaks it: "Choice a: Mars".
  return text.isEmpty() ? what : QCoreApplication::translate("platform::SpokenName", "%1: %2").arg(what, text);
}

}  // namespace platform
