/*
 * Builds the About dialog in code, top to bottom, and runs it modally. Every widget is a child of
 * the dialog, which lives on the stack, so all of them go when the function returns. Texts pass
 * through translate() as the box is built, so translators must be installed before it is opened.
 */
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/design.h"
#include "platform/on_screen.h"
#include "platform/version.h"
#include "player/main_window.h"

namespace player {

namespace {

QLabel* CentredLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  // Wrapping lets a longer translation continue on a second line, though only as far as the
  // label's fixed height allows.
  label->setWordWrap(true);
  return label;
}

}  // namespace

void ShowAboutBox(QWidget* parent) {
  QDialog box(parent);
  // Object names stay the same in every language, unlike the captions, so widgets can be looked up
  // by them.
  box.setObjectName(QStringLiteral("frmAbout"));
  box.setWindowTitle(QCoreApplication::translate("player::AboutBox", "About Brightquill"));
  box.setFixedSize(platform::Twips(6690), platform::Twips(4140));
  platform::SetColours(&box, platform::kWhite);

  QLabel* title = CentredLabel(QStringLiteral("Brightquill"), &box);
  title->setFont(platform::DesignFont(18, true, true));
  platform::SetTextColor(title, platform::kTitleRed);
  platform::PlaceAt(title, 240, 240, 6210, 600);

  // Each arg() fills the lowest-numbered marker left, so 3 and then 1 give "Version: 3.1".
  QLabel* lblVersion = CentredLabel(QCoreApplication::translate("player::AboutBox", "Version: %1.%2")
                                        .arg(platform::kVersionMajor)
                                        .arg(platform::kVersionMinor),
                                    &box);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  platform::PlaceAt(lblVersion, 240, 960, 6210, 300);

  QLabel* notice = CentredLabel(
      QCoreApplication::translate("player::AboutBox", "Homework quizzes for students, from the Brightquill team."),
      &box);
  notice->setObjectName(QStringLiteral("lblNotice"));
  platform::PlaceAt(notice, 240, 1380, 6210, 375);

  auto* longNotice = new QPlainTextEdit(&box);
  longNotice->setObjectName(QStringLiteral("txtNotice"));
  // Read-only still allows scrolling, so a text taller than the field can be read in full.
  longNotice->setReadOnly(true);
  longNotice->setPlainText(
      QCoreApplication::translate(
          "player::AboutBox",
          "Brightquill plays quizzes written with the Brightquill Creator. Choose a quiz with File > Open, "
          "then press the button of a kind of question to answer it. Help > Contents explains every window.\n\n"
          "This program is free to use for teaching and learning.") +
      QStringLiteral("\n\n") +
      QCoreApplication::translate("player::AboutBox",
                                  "Kinds of question: multiple choice, matching, essay, true / "
                                  "false, fill in the blank and choice questions."));
  platform::PlaceAt(longNotice, 480, 1860, 5730, 1500);

  auto* cmdOK = new QPushButton(QCoreApplication::translate("player::AboutBox", "&OK"), &box);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  platform::PlaceAt(cmdOK, 2760, 3480, 1095, 375);
  // accept() ends exec() below, whose result is ignored, so closing the box by Escape has the same
  // effect.
  QObject::connect(cmdOK, &QPushButton::clicked, &box, &QDialog::accept);
  platform::KeepOnScreen(&box);
  box.exec();
}

}  // namespace player
