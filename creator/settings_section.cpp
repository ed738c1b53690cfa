#include "creator/settings_section.h"

#include <QCoreApplication>

#include "creator/creator_title.h"

namespace creator {

QString SettingsSkeleton() {
  // The keys are format words and stay in English; the line above the
  // section is the teacher's guide and speaks the teacher's language.
  return QCoreApplication::translate("creator::SettingsSection",
                                     "Settings: time limit 1 to 600 minutes, shuffle yes or no, pass mark 0 to 100 "
                                     "percent; delete a line to leave its setting out.") +
         QStringLiteral(
             "\n|settings|\ntime limit: 30\nshuffle questions: no\nshuffle choices: no\npass mark: 50\n|end|\n\n");
}

void RunInsertSettings(QuizEditor& editor, platform::DialogService& dialogs) {
  if (editor.find(QString::fromUtf16(quizfile::kSettingsMarker), 0) >= 0) {
    dialogs.showMessage(
        QCoreApplication::translate("creator::SettingsSection", "This quiz already contains a settings section."),
        kCreatorTitle);
    return;
  }
  editor.setCaret(0);
  editor.setSelectedText(NormaliseLineBreaks(SettingsSkeleton()));
}

quizfile::QuizSettings CheckQuizSettings(const QString& path, quizfile::MessageSink& sink) {
  sink.beginSection();
  return quizfile::ReadQuizSettings(path, sink);
}

}  // namespace creator
