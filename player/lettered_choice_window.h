#pragma once
// What the multiple-choice and choice windows share: the question over its
// lettered answers, the more-information button, the scroll bar between the
// questions, the picture button and media control, the hint line and the
// score, all in the same designed places and built here once. Each window
// makes its own answers and reads its own kind.

#include <QString>
#include <functional>

#include "player/question_window.h"

class QLabel;
class QPushButton;

namespace player {

class LetteredChoiceWindow : public ChoiceQuestionWindow {
  Q_OBJECT
 protected:
  // Named as designed, in the design font, with the menu bar and the grey
  // background that the controls stand on.
  LetteredChoiceWindow(PlayerServices& services, const char* name, const QString& caption, int slotCount);

  // Builds the shared controls; `buildAnswers` makes the window's own ones
  // on the background right after the question, so that Tab reaches them
  // before the buttons. The hint line stands at `hintLine`, high enough for
  // `hintLines` lines of its font. The window then takes its designed size,
  // more when the hint line grew, and is centred.
  void buildControls(const platform::DesignedControl& hintLine, int hintLines,
                     const std::function<void(QWidget*)>& buildAnswers);
  // Before the section is read: no information to open, no picture, the
  // media control at rest.
  void prepareForReading();
  // The current question's caption (`caption` with its position and the
  // count), its text, its more-information button and its attachment.
  void showQuestionFrame(const QString& caption, const QString& text, const QString& infoUrl, const QString& mediaFile);

  platform::ScrollingLabel* questionLabel() const { return questionLabel_; }
  QPushButton* infoButton() const { return infoButton_; }
  QPushButton* pictureButton() const { return pictureButton_; }
  QLabel* hintLine() const { return hintLine_; }

 private:
  void buildButtons(QWidget* background);
  void buildHintLine(const platform::DesignedControl& design, int lines);
  void fixSize();

  platform::ScrollingLabel* questionLabel_ = nullptr;
  QPushButton* infoButton_ = nullptr;
  QPushButton* pictureButton_ = nullptr;
  platform::MediaControl* mediaControl_ = nullptr;
  QLabel* hintLine_ = nullptr;
};

}  // namespace player
