#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>

#include "platform/dialog_service.h"

namespace platform {

QString ToQtFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    entries.append(QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), parts[i + 1].trimmed()));
  return entries.join(QStringLiteral(";;"));
}

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// A box sized by its text alone can be narrower than its own title, which the
// window manager then cuts to "Bright... reator". The title bar's font is the
// window manager's; a bold application font with room for the caption buttons
// is a fair stand-in.
int WidthForTitle(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  constexpr int kCaptionButtonsAndIcon = 120;
  return QFontMetrics(font).horizontalAdvance(title) + kCaptionButtonsAndIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton ToQtButton(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Ok:
    case MessageAnswer::Other: break;  // the second button of showMessageWithOption is not a standard one
  }
  return QMessageBox::Ok;
}

// Escape and the close box give Cancel where the box has it, otherwise No.
MessageAnswer FromQtButton(int button, MessageButtons buttons) {
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  if (button == QMessageBox::Yes) return MessageAnswer::Yes;
  if (button == QMessageBox::No || buttons == MessageButtons::YesNo) return MessageAnswer::No;
  return MessageAnswer::Cancel;
}

void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
  dialog.setWindowTitle(request.title);
  dialog.setNameFilter(ToQtFilter(request.filter));
  dialog.setDefaultSuffix(request.defaultExtension);
  if (!request.initialFolder.isEmpty()) dialog.setDirectory(request.initialFolder);
  if (!request.fileName.isEmpty()) {
    const QFileInfo info(request.fileName);
    if (info.isAbsolute()) dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
  }
}

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The programs ask "File already exists. Replace?" themselves.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  SetUpFileDialog(dialog, request);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

}  // namespace

// A box belongs to the window the user is working in, so that answering it
// returns to that window instead of raising the program's first window over
// it. Between two boxes of one command (a question, then a file dialog) the
// window system may not have handed the activation back yet, so the owner of
// the box before stands in while it is still shown.
QWidget* QtDialogService::ownerOfBox() {
  if (QWidget* active = QApplication::activeWindow()) lastOwner_ = active;
  if (lastOwner_ != nullptr && lastOwner_->isVisible()) return lastOwner_;
  return parent_;
}

namespace {

// QMessageBox sizes itself from its layout, so the width goes in as a spacer.
void WidenForTitle(QMessageBox& box, const QString& title) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(WidthForTitle(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, grid->columnCount());
}

// Messages keep the CR LF line ends of the files they come from; the box
// breaks its lines at LF, and a screen reader would read each CR aloud.
QString BoxText(const QString& text) {
  QString shown = text;
  return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

MessageAnswer QtDialogService::showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                           MessageIcon icon, std::optional<MessageAnswer> defaultButton) {
  QMessageBox box(ToQtIcon(icon), title, BoxText(text), ToQtButtons(buttons), ownerOfBox());
  if (defaultButton) box.setDefaultButton(ToQtButton(*defaultButton));
  WidenForTitle(box, title);
  return FromQtButton(box.exec(), buttons);
}

MessageAnswer QtDialogService::showMessageWithOption(const QString& text, const QString& title,
                                                     const QString& otherButton) {
  QMessageBox box(QMessageBox::NoIcon, title, BoxText(text), QMessageBox::Ok, ownerOfBox());
  QPushButton* other = box.addButton(otherButton, QMessageBox::AcceptRole);
  other->setObjectName(QStringLiteral("cmdOther"));
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  WidenForTitle(box, title);
  box.exec();
  return box.clickedButton() == other ? MessageAnswer::Other : MessageAnswer::Ok;
}

std::optional<QString> QtDialogService::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
  QInputDialog box(ownerOfBox());
  box.setWindowTitle(title);
  box.setLabelText(prompt);
  box.setTextValue(proposed);
  box.setMinimumWidth(WidthForTitle(title));
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue();
}

void QtDialogService::beep() { QApplication::beep(); }

std::optional<QString> QtDialogService::openFile(const FileDialogRequest& request) {
  return RunFileDialog(ownerOfBox(), request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogService::saveFile(const FileDialogRequest& request) {
  return RunFileDialog(ownerOfBox(), request, QFileDialog::AcceptSave);
}

std::optional<QStringList> QtDialogService::openFiles(const FileDialogRequest& request) {
  QFileDialog dialog(ownerOfBox());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  SetUpFileDialog(dialog, request);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QStringList files;
  for (const QString& file : dialog.selectedFiles()) files.append(QDir::toNativeSeparators(file));
  return files;
}

std::optional<QString> QtDialogService::chooseFolder(const QString& title, const QString& initialFolder) {
  const QString folder = QFileDialog::getExistingDirectory(ownerOfBox(), title, initialFolder);
  if (folder.isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(folder);
}

}  // namespace platform
