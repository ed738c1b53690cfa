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
constexpr char kSpokenRole[] = "spokenRole";
constexpr char kSpokenText[] = "spokenText";
constexpr char kSpokenChecked[] = "spokenChecked";
constexpr char kSpokenByParent[] = "spokenByParent";

class SpokenLabel : public QAccessibleWidget {
 public:
  SpokenLabel(QLabel* label, QAccessible::Role role)
      : QAccessibleWidget(label, role), button_(role == QAccessible::Button || role == QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return SpokenName(static_cast<const QLabel*>(widget()));
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::RadioButton) {
      state.checkable = true;
      state.checked = widget()->property(kSpokenChecked).toBool();
    }
    return state;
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
  return new SpokenLabel(label, static_cast<QAccessible::Role>(label->property(kSpokenRole).toInt()));
}

void Speak(QLabel* label, const QString& what, QAccessible::Role role) {
  static const bool installed = (QAccessible::installFactory(SpokenLabelFactory), true);
  (void)installed;
  label->setProperty(kSpokenPrefix, what);
  label->setProperty(kSpokenRole, int(role));
}

}  // namespace

void NameByText(QLabel* label, const QString& what) { Speak(label, what, QAccessible::StaticText); }

void SpeakAsChoice(QLabel* label, const QString& what) { Speak(label, what, QAccessible::RadioButton); }

void SetSpokenChecked(QLabel* label, bool checked) {
  if (label->property(kSpokenChecked).toBool() == checked) return;
  label->setProperty(kSpokenChecked, checked);
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(label, changed);
  QAccessible::updateAccessibility(&event);
}

void SetSpokenText(QLabel* label, const QString& text) {
  label->setProperty(kSpokenText, text);
  QAccessibleEvent event(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void SpeakAsAlert(QLabel* label, const QString& what) { Speak(label, what, QAccessible::AlertMessage); }

void Announce(QLabel* label) {
  // A screen reader reads an alert when it comes to be shown; one already
  // shown comes again, so that a new text is read as well.
  if (label->isVisible()) {
    QAccessibleEvent hidden(label, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
  }
  label->show();
  QAccessibleEvent shown(label, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void SpokenByParent(QWidget* part) { part->setProperty(kSpokenByParent, true); }

QString SpokenName(const QLabel* label) {
  const QString what = label->property(kSpokenPrefix).toString();
  const QString spoken = label->property(kSpokenText).toString();
  const QString text = spoken.isEmpty() ? label->text().trimmed() : spoken;
  if (what.isEmpty()) return text;
  //: What a control is, then its text, as a screen reader speaks it: "Choice a: Mars".
  return text.isEmpty() ? what : QCoreApplication::translate("platform::SpokenName", "%1: %2").arg(what, text);
}

}  // namespace platform
