#pragma once
// Names and roles for screen readers (through Qt's accessibility, which the
// desktop reads over AT-SPI) where a label's own text does not say enough.

#include <QString>

class QLabel;
class QTextEdit;
class QWidget;

namespace platform {

// The label is spoken as `what` followed by its text ("Question: ..."),
// kept current as the text changes.
void NameByText(QLabel* label, const QString& what);

// The label is one choice among others, spoken as a radio button is: named as
// NameByText names it (with an empty `what`, by its text alone), checkable, and checked while SetSpokenChecked says so.
// Its press action calls the label's invokable press().
void SpeakAsChoice(QLabel* label, const QString& what = QString());
// Whether the choice `label` is the chosen one; a screen reader hears the change.
void SetSpokenChecked(QLabel* label, bool checked);

// A screen reader hears `text` in place of the label's own (a choice without
// the letter it is already named by, a gap as a word); an empty `text` gives
// the label's own back.
void SetSpokenText(QLabel* label, const QString& text);

// The label shows a result that appears of itself (a score, a verdict): it is
// spoken as an alert, which a screen reader reads out when Announce shows it.
void SpeakAsAlert(QLabel* label, const QString& what);
// Shows `label` and has a screen reader read out its name, also when the
// label was already shown and only its text changed.
void Announce(QLabel* label);

// The read-only `text` is a document to a screen reader, named by its title
// (else its window's), whose text it reads and moves through as in a page,
// rather than one label holding it all.
void SpeakAsDocument(QTextEdit* text);

// `part` of a named label (such as a scrolled copy of its text) is left out
// of what a screen reader finds inside the label, which speaks the text itself.
void SpokenByParent(QWidget* part);

// The name NameByText or SpeakAsButton gives `label` now.
QString SpokenName(const QLabel* label);

}  // namespace platform
