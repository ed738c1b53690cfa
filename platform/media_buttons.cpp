#include "platform/media_buttons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "platform/media_control.h"
#include "platform/modules.h"

namespace platform {

namespace {

constexpr int kStatusIconSize = 14;
constexpr double kStatusWordPointSize = 7.5;

QToolButton* AddButton(MediaControl* control, QHBoxLayout* row, const char* name, const QString& label,
                       QStyle::StandardPixmap icon) {
  auto* button = new QToolButton(control);
  button->setObjectName(QString::fromLatin1(name));
  button->setIcon(control->style()->standardIcon(icon));
  button->setToolTip(label);
  button->setAccessibleName(label);
  // Expanding both ways shares the spare width among the buttons and fills the row's height. Four
  // minimums of 20 with no spacing keep the row at least 80 wide while the status labels are
  // hidden.
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  button->setMinimumSize(20, 20);
  row->addWidget(button);
  // The label is captured by value, since the reference may name a temporary that is gone before
  // the first click. Passing the control as context ends the connection with the control.
  QObject::connect(button, &QToolButton::clicked, control, [control, label] { control->sendCommand(label); });
  return button;
}

// A warning sign and a word or two at the row's end, the whole sentence as
// their tip; the word is small so that the row keeps near its place.
QLabel* AddStatusSign(MediaControl* control, QHBoxLayout* row) {
  auto* sign = new QLabel(control);
  sign->setObjectName(QStringLiteral("lblMediaStatus"));
  sign->setPixmap(control->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kStatusIconSize));
  sign->setAlignment(Qt::AlignCenter);
  // 14 for the icon plus 2 gives 16, so a visible sign raises the row's least width from 80 to 96
  // before the word is counted.
  sign->setFixedWidth(kStatusIconSize + 2);
  sign->hide();
  row->addWidget(sign);
  return sign;
}

QLabel* AddStatusWord(MediaControl* control, QHBoxLayout* row) {
  auto* word = new QLabel(control);
  word->setObjectName(QStringLiteral("lblMediaStatusWord"));
  // Small and regular whatever the window's own font, which is bold.
  QFont wordFont = word->font();
  wordFont.setPointSizeF(kStatusWordPointSize);
  wordFont.setBold(false);
  word->setFont(wordFont);
  word->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  word->hide();
  row->addWidget(word);
  return word;
}

// Its buttons are disabled and its command handler is empty, so neither clicks nor code calling it
// start anything. The settings still work because the base class holds them.
class UnavailableMediaControl : public MediaControl {
 public:
  UnavailableMediaControl(QWidget* parent, const QString& reason) : MediaControl(parent) {
    const MediaButtons buttons = AddMediaButtons(this);
    for (QToolButton* button : {buttons.prev, buttons.play, buttons.pause, buttons.stop}) button->setEnabled(false);
    ShowMediaStatus(
        this, buttons,
        //: A word or two: it stands beside a sign in the media control's narrow row.
        QCoreApplication::translate("platform::MediaControl", "No player"),
        QCoreApplication::translate("platform::MediaControl",
                                    "The media player could not be started, so clips cannot be played here. %1")
            .arg(reason));
  }

  void sendCommand(const QString&) override {}
};

}  // namespace

// Call this once per control: a widget takes only one layout. The buttons and labels are children
// of the control, so the returned pointers are borrowed and last no longer than it does.
MediaButtons AddMediaButtons(MediaControl* control) {
  control->setAccessibleName(QCoreApplication::translate("platform::MediaControl", "Media control"));
  auto* row = new QHBoxLayout(control);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Should the style's buttons need more room, the row grows beyond its place.
  row->setSizeConstraint(QLayout::SetMinimumSize);
  MediaButtons buttons{};
  buttons.prev = AddButton(control, row, "cmdPrev", QCoreApplication::translate("platform::MediaControl", "Prev"),
                           QStyle::SP_MediaSkipBackward);
  buttons.play = AddButton(control, row, "cmdPlay", QCoreApplication::translate("platform::MediaControl", "Play"),
                           QStyle::SP_MediaPlay);
  buttons.pause = AddButton(control, row, "cmdPause", QCoreApplication::translate("platform::MediaControl", "Pause"),
                            QStyle::SP_MediaPause);
  buttons.stop = AddButton(control, row, "cmdStop", QCoreApplication::translate("platform::MediaControl", "Stop"),
                           QStyle::SP_MediaStop);
  buttons.statusSign = AddStatusSign(control, row);
  buttons.statusWord = AddStatusWord(control, row);
  return buttons;
}

// An empty short text clears the tip and hides both labels, but the detail is still set as the
// accessible description, so pass both empty to clear everything. Filling both places in one arg
// call keeps a percent sign in either text from being taken for a placeholder.
void ShowMediaStatus(MediaControl* control, const MediaButtons& buttons, const QString& shortText,
                     const QString& detail) {
  //: The status word, then what went wrong, in the status's tooltip.
  const QString tip = shortText.isEmpty()
                          ? QString()
                          : QCoreApplication::translate("platform::MediaControl", "%1: %2").arg(shortText, detail);
  for (QLabel* label : {buttons.statusSign, buttons.statusWord}) {
    label->setToolTip(tip);
    label->setVisible(!shortText.isEmpty());
  }
  buttons.statusSign->setAccessibleName(shortText);
  buttons.statusSign->setAccessibleDescription(detail);
  buttons.statusWord->setText(shortText);
  control->setToolTip(tip);
}

MediaControl* CreateUnavailableMediaControl(QWidget* parent, const QString& reason) {
  return new UnavailableMediaControl(parent, reason);
}

MediaControlFactory MediaControlsFrom(const QString& binaryFolder) {
  // The module is loaded when a control is requested, not when the factory is made, so the folder
  // is copied into the lambda.
  return [binaryFolder](QWidget* parent) {
    const LoadedModule<MediaModule> loaded = LoadMediaModule(binaryFolder);
    if (loaded.module) return loaded.module->createMediaControl(parent);
    return CreateUnavailableMediaControl(parent, loaded.error);
  };
}

RenderedTune RenderTuneFrom(const QString& binaryFolder, const QString& midiFile) {
  const LoadedModule<MediaModule> loaded = LoadMediaModule(binaryFolder);
  if (loaded.module) return loaded.module->renderTune(midiFile);
  return {QByteArray(),
          QCoreApplication::translate("platform::MediaControl", "Tunes cannot be rendered here. %1").arg(loaded.error)};
}

}  // namespace platform
