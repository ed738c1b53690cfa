/*
 * Lets widgets carry what a screen reader should hear as dynamic properties, which Qt's
 * accessibility then reads back. The setters store the properties and, on first use, install a
 * factory; when Qt asks for a widget's interface, the factory wraps a marked widget in SpokenLabel
 * or SpokenDocument. Names, check marks and excluded children are looked up on each query, so
 * later property changes take effect without a new wrapper. The role is read only when the wrapper
 * is made, so a label needs its role before Qt first asks for its interface.
 */
#include "platform/accessible_names.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace platform {

namespace {

// Also the mark of a prepared label: the factory tests only that this property is valid, so an
// empty prefix still counts.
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
  // Puts the press action first for button-like roles, ahead of what the widget offers itself.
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
    // QLabel has no press() of its own, so it is called by name; the label's class must declare it
    // as a slot or Q_INVOKABLE, or the call fails at run time, not at compile time.
    if (button_ && action == pressAction())
      QMetaObject::invokeMethod(widget(), "press");
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  // childCount, child and indexOfChild all use this one list, so that their indexes agree. It is
  // built anew each time and leaves out separate windows and parts marked by SpokenByParent.
  QList<QWidget*> spokenChildren() const {
    QList<QWidget*> children;
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->isWindow() && !child->property(kSpokenByParent).toBool()) children.append(child);
    return children;
  }

  bool button_;
};

constexpr char kSpokenAsDocument[] = "spokenAsDocument";

class SpokenDocument : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit SpokenDocument(QTextEdit* text) : QAccessibleWidget(text, QAccessible::Document) {}

  // The text interface is a second base class, so the cast must be made here for Qt to get a
  // correctly adjusted pointer. Without this override assistive tools would not find the text
  // methods below.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    const QString title = edit()->documentTitle();
    if (kind == QAccessible::Name) return title.isEmpty() ? widget()->window()->windowTitle() : title;
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    return state;
  }

  // A QTextEdit has at most one selection, so any index but 0 gives the empty range 0 to 0.
  void selection(int index, int* start, int* end) const override {
    const QTextCursor cursor = edit()->textCursor();
    const bool selected = index == 0 && cursor.hasSelection();
    *start = selected ? cursor.selectionStart() : 0;
    *end = selected ? cursor.selectionEnd() : 0;
  }
  int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
  // Replaces the current selection, since there can be no second one.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  // Collapses the selection onto the cursor, which stays where it is.
  void removeSelection(int) override { setCursorPosition(cursorPosition()); }
  void setSelection(int, int start, int end) override { edit()->setTextCursor(cursorAt(start, end)); }
  int cursorPosition() const override { return edit()->textCursor().position(); }
  void setCursorPosition(int position) override { edit()->setTextCursor(cursorAt(position, position)); }
  QString text(int start, int end) const override {
    // A paragraph ends in U+2029 inside a cursor's text; read, it is a line end.
    return cursorAt(start, end).selectedText().replace(QChar::ParagraphSeparator, u'\n');
  }
  // QTextDocument counts the final paragraph separator too; without the subtraction an empty
  // document would report 1 character instead of 0.
  int characterCount() const override { return edit()->document()->characterCount() - 1; }
  // cursorRect answers in viewport coordinates, while accessibility wants screen coordinates;
  // offsetAtPoint maps the other way.
  QRect characterRect(int offset) const override {
    const QRect place = edit()->cursorRect(cursorAt(offset, offset));
    return {edit()->viewport()->mapToGlobal(place.topLeft()), place.size()};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorForPosition(edit()->viewport()->mapFromGlobal(point)).position();
  }
  void scrollToSubstring(int start, int end) override {
    setSelection(0, start, end);
    edit()->ensureCursorVisible();
  }
  // Reports the whole text as a single run without attributes.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  QTextEdit* edit() const { return static_cast<QTextEdit*>(widget()); }
  // Clamps both ends, since QTextCursor refuses positions outside the document: with 10
  // characters, -3 to 50 becomes 0 to 10. The start becomes the anchor and the end the cursor
  // position, so after setSelection cursorPosition gives the end.
  QTextCursor cursorAt(int start, int end) const {
    const auto inside = [this](int offset) { return std::clamp(offset, 0, characterCount()); };
    QTextCursor cursor(edit()->document());
    cursor.setPosition(inside(start));
    cursor.setPosition(inside(end), QTextCursor::KeepAnchor);
    return cursor;
  }
};

QAccessibleInterface* SpokenDocumentFactory(const QString& className, QObject* object) {
  auto* text = qobject_cast<QTextEdit*>(object);
  // Qt asks with the object's own class name first, then with those of its base classes. Answering
  // only to the first lets this wrapper win before a more general one is chosen; null passes the
  // object on.
  if (className != QLatin1String(object->metaObject()->className()) || !text ||
      !text->property(kSpokenAsDocument).toBool())
    return nullptr;
  return new SpokenDocument(text);
}

QAccessibleInterface* SpokenLabelFactory(const QString& className, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (className != QLatin1String(object->metaObject()->className()) || !label ||
      !label->property(kSpokenPrefix).isValid())
    return nullptr;
  return new SpokenLabel(label, static_cast<QAccessible::Role>(label->property(kSpokenRole).toInt()));
}

void Speak(QLabel* label, const QString& what, QAccessible::Role role) {
  // The comma expression gives the static a value, so the factory is installed on the first call
  // only.
  static const bool installed = (QAccessible::installFactory(SpokenLabelFactory), true);
  (void)installed;
  label->setProperty(kSpokenPrefix, what);
  label->setProperty(kSpokenRole, int(role));
}

}  // namespace

void NameByText(QLabel* label, const QString& what) { Speak(label, what, QAccessible::StaticText); }

void SpeakAsChoice(QLabel* label, const QString& what) { Speak(label, what, QAccessible::RadioButton); }

void SetSpokenChecked(QLabel* label, bool checked) {
  // A property never set reads as false, so unchecking a new choice sends no event.
  if (label->property(kSpokenChecked).toBool() == checked) return;
  label->setProperty(kSpokenChecked, checked);
  QAccessible::State changed;
  // In a state change event the flags say which states changed, not their new values, so this is
  // true for unchecking as well. Listeners fetch the value through state(), which is why the
  // property is set first.
  changed.checked = true;
  QAccessibleStateChangeEvent event(label, changed);
  QAccessible::updateAccessibility(&event);
}

// The property is stored before the event, because a listener may ask for the name at once.
void SetSpokenText(QLabel* label, const QString& text) {
  label->setProperty(kSpokenText, text);
  QAccessibleEvent event(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void SpeakAsAlert(QLabel* label, const QString& what) { Speak(label, what, QAccessible::AlertMessage); }

void Announce(QLabel* label) {
  // A screen reader reads an alert when it comes to be shown, which Qt tells
  // it; one shown already comes again, so that its new text is read as well.
  if (!label->isVisible()) {
    label->show();
    return;
  }
  // Only the events are sent; the label itself stays visible and does not flicker.
  for (const QAccessible::Event change : {QAccessible::ObjectHide, QAccessible::ObjectShow}) {
    QAccessibleEvent event(label, change);
    QAccessible::updateAccessibility(&event);
  }
}

// Sets only the mark: the wrapper reports the text as read-only whatever the widget's setting, so
// the caller must make it read-only.
void SpeakAsDocument(QTextEdit* text) {
  static const bool installed = (QAccessible::installFactory(SpokenDocumentFactory), true);
  (void)installed;
  text->setProperty(kSpokenAsDocument, true);
}

void SpokenByParent(QWidget* part) { part->setProperty(kSpokenByParent, true); }

// With prefix "Choice a" and text " Mars " this gives "Choice a: Mars"; without text, "Choice a";
// without a prefix, "Mars". Passing both to one arg() call keeps a "%2" inside the prefix from
// being replaced.
QString SpokenName(const QLabel* label) {
  const QString what = label->property(kSpokenPrefix).toString();
  const QString spoken = label->property(kSpokenText).toString();
  const QString text = spoken.isEmpty() ? label->text().trimmed() : spoken;
  if (what.isEmpty()) return text;
  //: What a control is, then its text, as a screen reader speaks it: "Choice a: Mars".
  return text.isEmpty() ? what : QCoreApplication::translate("platform::SpokenName", "%1: %2").arg(what, text);
}

}  // namespace platform
