#pragma once
// Names and roles for screen readers (through Qt's accessibility, which the
// desktop reads over AT-SPI) where a label's own text does not say enough.

#include <QString>

class QLabel;
class QWidget;

namespace platform {

// The label is spoken as `what` followed by its text ("Question: ..."),
// kept current as the text changes.
void NameByText(QLabel* label, const QString& what);

// The label is a button to a screen reader: named as NameByText names it
// (with an empty `what`, by its text alone), and its press action calls the
// label's invokable press().
void SpeakAsButton(QLabel* label, const QString& what = QString());

// `part` of a named label (such as a scrolled copy of its text) is left out
// of what a screen reader finds inside the label, which speaks the text itself.
void SpokenByParent(QWidget* part);

// The name NameByText or SpeakAsButton gives `label` now.
QString SpokenName(const QLabel* label);

}  // namespace platform
