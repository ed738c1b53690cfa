#pragma once
// A window's hint line: the pointer over a control with a hint shows that
// hint; over the bare background the line empties; over any other control it
// keeps its text.

#include <QHash>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace player {

class HintLine : public QObject {
 public:
  // Lives as long as `background`, the widget that holds the window's controls.
  HintLine(QLabel* line, QWidget* background);

  // An empty `text` empties the line when the pointer comes over `control`.
  void addHint(QWidget* control, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* line_;
  QWidget* background_;
  QHash<QObject*, QString> hints_;
};

}  // namespace player
