#pragma once
// Message boxes, input boxes, file dialogs and the beep, behind one interface,
// so that every window can be driven by a script in tests.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace platform {

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Exclamation, Question, Critical };
enum class MessageAnswer { Ok, Yes, No, Cancel, Other };

struct FileDialogRequest {
  QString title;
  QString filter;  // "Description|*.ext", as the quiz programs write it
  QString initialFolder;
  QString defaultExtension;  // without the point
  QString fileName;          // proposed name or full path
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // `defaultButton` is the one that Enter presses; without it the box's own
  // default (the first button) holds.
  virtual MessageAnswer showMessage(const QString& text, const QString& title,
                                    MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None,
                                    std::optional<MessageAnswer> defaultButton = std::nullopt) = 0;
  // A box with OK and a second button captioned `otherButton`; gives Other
  // when the user chose that button, else Ok. A service that has no such box
  // shows the message with OK alone.
  virtual MessageAnswer showMessageWithOption(const QString& text, const QString& title, const QString& otherButton) {
    Q_UNUSED(otherButton);
    return showMessage(text, title);
  }
  // std::nullopt when the user cancels; OK with an empty box gives "".
  virtual std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& proposed) = 0;
  virtual void beep() = 0;
  // std::nullopt when the user cancels; a confirmed empty name comes back as "".
  virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
  // Several existing files; a service without such a dialog gives the one
  // file openFile gives.
  virtual std::optional<QStringList> openFiles(const FileDialogRequest& request) {
    const std::optional<QString> one = openFile(request);
    if (!one) return std::nullopt;
    return QStringList{*one};
  }
  // An existing folder; std::nullopt when the user cancels or the service has none to offer.
  virtual std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) {
    Q_UNUSED(title);
    Q_UNUSED(initialFolder);
    return std::nullopt;
  }
};

// "Desc|*.thq" becomes "Desc (*.thq)"; several pairs become several entries.
QString ToQtFilter(const QString& filter);

// The real dialogs. A box is owned by the active window, or by `parent` while
// no window of the program is active.
class QtDialogService : public DialogService {
 public:
  explicit QtDialogService(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  MessageAnswer showMessage(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon,
                            std::optional<MessageAnswer> defaultButton) override;
  MessageAnswer showMessageWithOption(const QString& text, const QString& title, const QString& otherButton) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& proposed) override;
  void beep() override;
  std::optional<QString> openFile(const FileDialogRequest& request) override;
  std::optional<QString> saveFile(const FileDialogRequest& request) override;
  std::optional<QStringList> openFiles(const FileDialogRequest& request) override;
  std::optional<QString> chooseFolder(const QString& title, const QString& initialFolder) override;

 private:
  QWidget* ownerOfBox();

  QWidget* parent_;
  QPointer<QWidget> lastOwner_;
};

}  // namespace platform
