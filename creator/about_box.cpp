/*
 * Builds the creator's About box, a dialog of fixed size with centred labels and an OK button, and
 * hands it back without showing it. Each label is first placed at its design position, then given
 * its font and colours, and only then widened where its text needs more room. That order matters,
 * because the room needed depends on the font and on the translated text.
 */
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "creator/main_window.h"
#include "platform/design.h"
#include "platform/version.h"

namespace creator {

namespace {

QLabel* AboutLabel(const char* name, const QString& text, QWidget* parent, int left, int top, int width, int height) {
  auto* label = new QLabel(text, parent);
  // The object name is a fixed identifier, apart from the translated text, so a lookup by name
  // works in every language.
  label->setObjectName(QLatin1String(name));
  label->setAlignment(Qt::AlignCenter);
  platform::PlaceAt(label, left, top, width, height);
  return label;
}

// Widens a label about its centre, and heightens it, until its text fits.
void GrowToFit(QLabel* label) {
  const QSize needed = label->sizeHint();
  QRect place = label->geometry();
  // The shortfall is halved and rounded up for each side: a label 300 wide that needs 341 gains 21
  // left and 21 right, making 342. One pushed past the left edge is moved back to 0 at its new
  // width. A label that is already wide enough keeps its place.
  if (needed.width() > place.width()) {
    place.adjust(-(needed.width() - place.width() + 1) / 2, 0, (needed.width() - place.width() + 1) / 2, 0);
    if (place.left() < 0) place.moveLeft(0);
  }
  // The top edge stays where it is, so the label grows downwards.
  if (needed.height() > place.height()) place.setHeight(needed.height());
  label->setGeometry(place);
}

}  // namespace

// The labels and the button are children of the box and go with it. Closing the box merely hides
// it; it lives until its parent or the caller deletes it.
QDialog* CreateCreatorAboutBox(QWidget* parent) {
  auto* box = new QDialog(parent);
  box->setObjectName(QStringLiteral("frmAbout"));
  box->setWindowTitle(QCoreApplication::translate("creator::AboutBox", "About Brightquill"));
  box->setFixedSize(platform::Twips(6690), platform::Twips(3330));
  platform::SetColours(box, platform::kWhite);

  QLabel* title = AboutLabel("Label1", QCoreApplication::translate("creator::AboutBox", "Brightquill - Creator"), box,
                             600, 240, 5535, 495);
  title->setFont(platform::DesignFont(18, true, true));
  platform::SetColours(title, platform::kWhite, platform::kTitleRed);

  // The minor number is padded with zeros to two digits, so 1 and 5 read "1.05".
  QLabel* version = AboutLabel("lblVersion",
                               QCoreApplication::translate("creator::AboutBox", "Version: %1.%2")
                                   .arg(platform::kVersionMajor)
                                   .arg(platform::kVersionMinor, 2, 10, QChar(u'0')),
                               box, 1920, 960, 2775, 255);
  platform::SetColours(version, platform::kWhite);

  QLabel* label2 = AboutLabel(
      "Label2", QCoreApplication::translate("creator::AboutBox", "Homework quizzes for the Brightquill player."), box,
      960, 1440, 4455, 375);
  platform::SetColours(label2, platform::kWhite);

  QLabel* label3 = AboutLabel(
      "Label3", QCoreApplication::translate("creator::AboutBox", "Insert a skeleton, fill it in, then choose Test."),
      box, 600, 1920, 5535, 375);
  QLabel* label4 =
      AboutLabel("Label4", QCoreApplication::translate("creator::AboutBox", "Help > Contents explains every command."),
                 box, 480, 2280, 5775, 375);
  for (QLabel* label : {label3, label4}) {
    label->setFont(platform::DesignFont(9.75));
    label->setAutoFillBackground(false);  // the box shows through
  }
  // Runs after the last setFont, since a size hint taken earlier would measure the text in the
  // wrong font.
  for (QLabel* label : {title, version, label2, label3, label4}) GrowToFit(label);

  auto* cmdOK = new QPushButton(QCoreApplication::translate("creator::AboutBox", "&OK"), box);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // As the default button, it is pressed by Enter, which closes the box through accept.
  cmdOK->setDefault(true);
  platform::PlaceAt(cmdOK, 2880, 2760, 975, 375);
  QObject::connect(cmdOK, &QPushButton::clicked, box, &QDialog::accept);
  return box;
}

}  // namespace creator
