#include "player/matching_window.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/accessible_names.h"
#include "platform/design.h"
#include "platform/scrolling_label.h"
#include "platform/dialog_message_sink.h"
#include "platform/svg_icon.h"
#include "player/attachments.h"
#include "player/choice_shuffle.h"
#include "player/question_windows.h"
#include "quizfile/matching.h"

namespace player {

using platform::PlaceAt;
using platform::Twips;

namespace {

// Design of row 0 (twips); every further row lies one step lower.
constexpr int kRowTop = 480;
constexpr int kRowHeight = 495;
constexpr int kRowStep = kRowHeight + 122;

struct ColumnDesign {
  const char* arrayName;
  int left;
  int width;
};
// In the order in which a row's labels are created: term, number, answer
// box, letter, definition.
constexpr ColumnDesign kColumns[] = {
    {kLblTerm, 480, 2055},     {kLblOrder, 0, 375},          {kLblHolder, 2760, 495},
    {kLblDefOrder, 3600, 495}, {kLblDefinition, 4200, 4215},
};

using platform::kWhite;
// Greyed, yet readable on red.
const QColor& kPlacedLetterColour = platform::kWindowGrey;

constexpr int kButtonTop = 6000, kButtonHeight = 375;
constexpr platform::DesignedControl kScoreLabel{"lblScore", 2040, 0, 3495, 495};
constexpr platform::DesignedControl kClearButton{"Command1", 1440, kButtonTop, 1095, kButtonHeight};
constexpr platform::DesignedControl kInfoButton{"cmdInfo", 3000, kButtonTop, 2175, kButtonHeight};
constexpr platform::DesignedControl kScoreButton{"cmdScore", 5760, kButtonTop, 1335, kButtonHeight};

constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

QString LetterAt(int position) { return QString(QChar(u'a' + position - 1)); }

bool IsArray(const QObject* object, const char* arrayName) {
  return object && object->property("arrayName").toString() == QLatin1String(arrayName);
}

// A letter or answer box: white on red, or, while picked, red on white; a
// placed letter is greyed.
void PaintLetterBox(QLabel* label, bool picked) {
  platform::SetColours(label, picked ? kWhite : platform::kWarningRed, picked ? platform::kWarningRed : kWhite);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Disabled, QPalette::WindowText, kPlacedLetterColour);
  label->setPalette(palette);
}

void StyleLabel(QLabel* label, const char* arrayName) {
  platform::SetColours(label, kWhite);
  if (qstrcmp(arrayName, kLblOrder) == 0) {
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::DesignFont(13.5, true));
    return;
  }
  platform::SetSingleBorder(label);
  if (qstrcmp(arrayName, kLblTerm) == 0) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setWordWrap(true);
  } else if (qstrcmp(arrayName, kLblDefinition) == 0) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
  } else {  // an answer box or a letter
    PaintLetterBox(label, false);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::DesignFont(18, true));
  }
}

bool IsDraggable(const QObject* object) { return IsArray(object, kLblHolder) || IsArray(object, kLblDefOrder); }

}  // namespace

MatchingWindow::MatchingWindow(PlayerServices& services)
    : QuestionWindow(services, "frmMatching", tr("Matching questions"), kFlags),
      dragStarter_([this](QLabel* source) { startDrag(source); }) {
  auto* board = new QWidget(this);
  board->setObjectName(QStringLiteral("background"));
  platform::SetColours(board, kWhite);
  setCentralWidget(board);
  // The board alone takes drops and works out what lies under the pointer:
  // Qt hands drag events over a label, or over a disabled control, on to the
  // parent, so a drop onto a term must still count as a drop onto the term
  // and not onto the background.
  board->setAcceptDrops(true);
  board->installEventFilter(this);

  buildMenuBar();
  buildDesignedRow();
  buildOtherControls();
  // The designed height holds the buttons only just; the menu bar is added
  // to it rather than cutting them off.
  setFixedSize(Twips(8535), Twips(6420) + menuBar()->sizeHint().height());
  move(Twips(1875), Twips(2490));

  load();
}

template <typename Label>
Label* MatchingWindow::addLabel(Label* label, size_t column, int row) {
  const ColumnDesign& design = kColumns[column];
  label->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(design.arrayName)).arg(row));
  label->setProperty("arrayName", QLatin1String(design.arrayName));
  label->setProperty("arrayIndex", row);
  // Terms and definitions are shown as the teacher wrote them, never read as markup.
  label->setTextFormat(Qt::PlainText);
  StyleLabel(label, design.arrayName);
  PlaceAt(label, design.left, kRowTop + row * kRowStep, design.width, kRowHeight);
  if (IsDraggable(label)) {
    label->installEventFilter(this);
    label->setFocusPolicy(Qt::StrongFocus);
  }
  label->show();
  return label;
}

void MatchingWindow::createRowLabels(int row) {
  // Terms and definitions may be longer than a row holds: they scroll.
  termLabels_.push_back(addLabel(new platform::ScrollingLabel(centralWidget()), 0, row));
  numberLabels_.push_back(addLabel(new QLabel(centralWidget()), 1, row));
  answerBoxes_.push_back(addLabel(new QLabel(centralWidget()), 2, row));
  letterLabels_.push_back(addLabel(new QLabel(centralWidget()), 3, row));
  definitionLabels_.push_back(addLabel(new platform::ScrollingLabel(centralWidget()), 4, row));
}

void MatchingWindow::buildDesignedRow() {
  createRowLabels(0);
  termLabels_[0]->setText(QStringLiteral("1"));
  numberLabels_[0]->setText(QStringLiteral("1."));
  letterLabels_[0]->setText(QStringLiteral("a"));
}

void MatchingWindow::buildOtherControls() {
  scoreLabel_ = platform::Label(centralWidget(), kScoreLabel, Qt::AlignCenter);
  platform::SetColours(scoreLabel_, kWhite, platform::kScoreMagenta);
  platform::SpeakAsAlert(scoreLabel_, tr("Score"));
  platform::SetSingleBorder(scoreLabel_);
  scoreLabel_->setFont(platform::DesignFont(13.5, true, true));

  //: A button of a fixed designed width: keep the text about as short as the English.
  clearButton_ = platform::Button(centralWidget(), kClearButton, tr("&Clear"));
  //: A button of a fixed designed width: keep the text about as short as the English.
  infoButton_ = platform::Button(centralWidget(), kInfoButton, tr("&More information"));
  //: A button of a fixed designed width: keep the text about as short as the English.
  scoreButton_ = platform::Button(centralWidget(), kScoreButton, tr("&Score"));
  connect(clearButton_, &QPushButton::clicked, this, &MatchingWindow::clearBoxes);
  connect(infoButton_, &QPushButton::clicked, this, [this] { OpenMoreInformation(services(), infoUrl_); });
  connect(scoreButton_, &QPushButton::clicked, this, &MatchingWindow::showScore);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          [this] { setPicked(nullptr); });
}

void MatchingWindow::load() {
  // Seconds since midnight, to the millisecond: each opening shuffles anew.
  random_.seed(static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
  scoreButton_->setEnabled(false);
  scoreLabel_->hide();

  platform::DialogMessageSink sink(services().dialogs, kPlayerTitle);
  const quizfile::SectionRead<quizfile::MatchingSection> read = quizfile::ReadMatchingSection(quizPath(), sink);
  infoUrl_ = read.section.infoUrl;
  infoButton_->setEnabled(!infoUrl_.isEmpty());
  // Too many terms, or none: the designed row stays as designed, and inert.
  if (read.outcome == quizfile::ReadOutcome::TooManyTerms || read.section.termCount == 0) return;

  termCount_ = read.section.termCount;
  const QuestionOrder terms = QuestionOrder::For(services().context, quizfile::SectionKind::Matching, termCount_);
  for (int row = 0; row < termCount_; ++row) termNumbers_.push_back(terms.numberAt(row + 1));
  const std::vector<int> order = definitionOrder();
  termLabels_[0]->setText(read.section.term(termNumbers_[0]));
  definitionLabels_[0]->setText(read.section.definition(order[1]));
  for (int row = 1; row < termCount_; ++row)
    addRow(row, read.section.term(termNumbers_[static_cast<size_t>(row)]),
           read.section.definition(order[static_cast<size_t>(row + 1)]));
  // The rows made here would follow the buttons made before them; Tab goes
  // through the rows first, as the student reads the window, ending with the
  // last definition's own scroll bar (skipped while the text fits).
  QWidget::setTabOrder(definitionLabels_.back()->textScrollBar(), clearButton_);
  QWidget::setTabOrder(clearButton_, infoButton_);
  QWidget::setTabOrder(infoButton_, scoreButton_);

  // A term's right letter is the one its definition is shown at.
  std::vector<QString> letterOfDefinition(static_cast<size_t>(termCount_) + 1);
  for (int j = 1; j <= termCount_; ++j)
    letterOfDefinition[static_cast<size_t>(order[static_cast<size_t>(j)])] = LetterAt(j);
  for (const int term : termNumbers_) correctLetters_.push_back(letterOfDefinition[static_cast<size_t>(term)]);
  // An order kept for the attempt is named in the file's letters, which
  // every student shares; one drawn anew at each opening, as shown.
  if (services().context.shuffleChoices)
    for (int j = 1; j <= termCount_; ++j) fileLetters_.push_back(LetterAt(order[static_cast<size_t>(j)]));
  nameRows();
  growRowsForTheirTexts();
  readFeedback(quizfile::SectionKind::Matching);
  reserveExplanation(centralWidget());
  // Every row is shown at once, and the window has no scroll bar to offer them.
  startQuestions(quizfile::SectionKind::Matching, termCount_, answerBoxes_[0]);
}

// A row whose term or definition needs more lines than the designed row
// grows into the room left above the buttons, shared alike by all rows, and
// the rows below move down; what still does not fit scrolls in its label.
// The number, the answer box and the letter keep their size, centred in the row.
void MatchingWindow::growRowsForTheirTexts() {
  const int rows = static_cast<int>(termLabels_.size());
  const int designedHeight = Twips(kRowHeight);
  const int spare = Twips(kButtonTop - kRowStep + kRowHeight) - Twips(kRowTop + rows * kRowStep);
  const int tallest = designedHeight + std::max(0, spare / rows);
  int grown = 0;
  for (int row = 0; row < rows; ++row) {
    const auto r = static_cast<size_t>(row);
    const int needed = std::max(termLabels_[r]->heightForWidth(termLabels_[r]->width()),
                                definitionLabels_[r]->heightForWidth(definitionLabels_[r]->width()));
    const int height = std::clamp(needed, designedHeight, tallest);
    const int top = Twips(kRowTop + row * kRowStep) + grown;
    for (QLabel* label : {termLabels_[r], definitionLabels_[r]})
      label->setGeometry(label->x(), top, label->width(), height);
    for (QLabel* label : {numberLabels_[r], answerBoxes_[r], letterLabels_[r]})
      label->move(label->x(), top + (height - designedHeight) / 2);
    grown += height - designedHeight;
  }
}

// The definition shown at each letter, numbered from 1 (element 0 unused):
// drawn once per attempt when the quiz shuffles its choices, else anew at
// every opening.
std::vector<int> MatchingWindow::definitionOrder() {
  if (!services().context.shuffleChoices) return shuffledOrder(termCount_);
  std::vector<int> order{0};
  for (const int drawn :
       DrawOrder(termCount_, services().context.attemptSeed, quizfile::SectionKind::Matching, kDefinitionsDraw))
    order.push_back(drawn + 1);
  return order;
}

// Every step draws from all n places, as the quiz has always been shuffled.
std::vector<int> MatchingWindow::shuffledOrder(int n) {
  std::vector<int> order(static_cast<size_t>(n) + 1);
  for (int j = 1; j <= n; ++j) order[static_cast<size_t>(j)] = j;
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (int j = 1; j <= n; ++j) {
    const double r = services().randomOverride ? services().randomOverride() : uniform(random_);
    const int k = std::clamp(static_cast<int>(std::floor(r * n)) + 1, 1, n);
    std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(j)]);
  }
  return order;
}

void MatchingWindow::addRow(int row, const QString& term, const QString& definition) {
  createRowLabels(row);
  termLabels_[static_cast<size_t>(row)]->setText(term);
  numberLabels_[static_cast<size_t>(row)]->setText(QStringLiteral("%1.").arg(row + 1));
  letterLabels_[static_cast<size_t>(row)]->setText(LetterAt(row + 1));
  definitionLabels_[static_cast<size_t>(row)]->setText(definition);
}

// ---- dragging ----

// The data names the window as well as the label, so that a drag from
// another matching window is not taken for one of this window's own.
QMimeData* MatchingWindow::dragDataFor(const QLabel* source) const {
  auto* data = new QMimeData;
  const QString payload =
      QStringLiteral("%1 %2").arg(QString::number(reinterpret_cast<quintptr>(this), 16), source->objectName());
  data->setData(QLatin1String(kMatchingMimeType), payload.toUtf8());
  return data;
}

QLabel* MatchingWindow::draggedLabel(const QMimeData* data) const {
  if (!data || !data->hasFormat(QLatin1String(kMatchingMimeType))) return nullptr;
  const QStringList parts = QString::fromUtf8(data->data(QLatin1String(kMatchingMimeType))).split(u' ');
  if (parts.size() != 2 || parts[0] != QString::number(reinterpret_cast<quintptr>(this), 16)) return nullptr;
  return centralWidget()->findChild<QLabel*>(parts[1], Qt::FindDirectChildrenOnly);
}

void MatchingWindow::startDrag(QLabel* source) {
  auto* drag = new QDrag(source);
  drag->setMimeData(dragDataFor(source));
  drag->setPixmap(source->grab());
  drag->setHotSpot(pressPosition_);
  drag->exec(Qt::MoveAction);
}

MatchingWindow::DropEffect MatchingWindow::effectOf(const QLabel* dragged, const QWidget* target) const {
  if (termCount_ == 0 || !dragged || !dragged->isEnabled()) return DropEffect::Nothing;
  const bool ontoBox = IsArray(target, kLblHolder);
  const bool ontoLetterOrBackground = IsArray(target, kLblDefOrder) || target == centralWidget();
  if (IsArray(dragged, kLblDefOrder)) return ontoBox ? DropEffect::LetterOnBox : DropEffect::Nothing;
  if (IsArray(dragged, kLblHolder)) {
    if (ontoBox) return DropEffect::BoxOnBox;
    if (ontoLetterOrBackground) return DropEffect::BoxTakenOff;
  }
  return DropEffect::Nothing;
}

QWidget* MatchingWindow::dropTargetAt(QPointF position) const {
  QWidget* under = centralWidget()->childAt(position.toPoint());
  return under ? under : centralWidget();
}

bool MatchingWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool onBoard = watched == centralWidget();
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      if (!onBoard) return false;
      return handleDragOver(dropTargetAt(static_cast<QDropEvent*>(event)->position()), event);
    case QEvent::Drop:
      if (!onBoard) return false;
      return handleDrop(dropTargetAt(static_cast<QDropEvent*>(event)->position()), event);
    case QEvent::MouseButtonPress: {
      if (!IsDraggable(watched)) return false;
      auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() == Qt::LeftButton) pressPosition_ = press->position().toPoint();
      dragged_ = false;
      return false;
    }
    case QEvent::MouseButtonRelease: {
      // A click without a drag; a placed (disabled) letter still counts as
      // the letters' area.
      auto* release = static_cast<QMouseEvent*>(event);
      auto* widget = static_cast<QWidget*>(watched);
      if ((!onBoard && !IsDraggable(watched)) || release->button() != Qt::LeftButton || dragged_) return false;
      if (!widget->rect().contains(release->position().toPoint())) return false;
      pickOrPlace(onBoard ? dropTargetAt(release->position()) : widget);
      return true;
    }
    case QEvent::KeyPress:
      return IsDraggable(watched) && handleKey(static_cast<QLabel*>(watched), static_cast<QKeyEvent*>(event));
    case QEvent::MouseMove: {
      auto* move = static_cast<QMouseEvent*>(event);
      auto* label = qobject_cast<QLabel*>(watched);
      const bool draggable = IsDraggable(label) && termCount_ > 0 && label->isEnabled() &&
                             (move->buttons() & Qt::LeftButton);
      if (!draggable ||
          (move->position().toPoint() - pressPosition_).manhattanLength() < QApplication::startDragDistance())
        return false;
      dragged_ = true;
      setPicked(nullptr);
      dragStarter_(label);
      return true;
    }
    default: return QuestionWindow::eventFilter(watched, event);
  }
}

// ---- picking, as two single actions instead of a drag ----

void MatchingWindow::pickOrPlace(QWidget* target) {
  auto* label = qobject_cast<QLabel*>(target);
  const bool pickable = termCount_ > 0 && IsDraggable(label) && label->isEnabled();
  QLabel* source = picked_;
  if (!source) {
    if (pickable) setPicked(label);
    return;
  }
  setPicked(nullptr);
  switch (effectOf(source, target)) {
    case DropEffect::LetterOnBox: dropLetterOnBox(source, label); break;
    case DropEffect::BoxOnBox: dropBoxOnBox(source, label); break;
    case DropEffect::BoxTakenOff: takeBoxOff(source); break;
    case DropEffect::Nothing:
      // Another letter picked instead of the first one.
      if (pickable && label != source) setPicked(label);
      break;
  }
}

// The picked control shows its colours inverted while it waits.
void MatchingWindow::setPicked(QLabel* label) {
  if (picked_) PaintLetterBox(picked_, false);
  picked_ = label;
  if (picked_) PaintLetterBox(picked_, true);
  nameRows();
}

bool MatchingWindow::handleKey(QLabel* label, const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: pickOrPlace(label); return true;
    case Qt::Key_Delete:
      if (!IsArray(label, kLblHolder) || label->text().isEmpty() || termCount_ == 0) return false;
      setPicked(nullptr);
      takeBoxOff(label);
      return true;
    default: return false;
  }
}

bool MatchingWindow::handleDragOver(QWidget* target, QEvent* event) {
  auto* over = static_cast<QDragMoveEvent*>(event);
  const QLabel* dragged = draggedLabel(over->mimeData());
  // An ignored enter would end every move over the board, so the board takes
  // each drag of its own and then answers move by move.
  const bool takes = event->type() == QEvent::DragEnter ? dragged != nullptr
                                                        : effectOf(dragged, target) != DropEffect::Nothing;
  if (takes)
    over->acceptProposedAction();
  else
    over->ignore();
  return true;
}

bool MatchingWindow::handleDrop(QWidget* target, QEvent* event) {
  auto* drop = static_cast<QDropEvent*>(event);
  QLabel* dragged = draggedLabel(drop->mimeData());
  auto* box = qobject_cast<QLabel*>(target);
  switch (effectOf(dragged, target)) {
    case DropEffect::LetterOnBox: dropLetterOnBox(dragged, box); break;
    case DropEffect::BoxOnBox: dropBoxOnBox(dragged, box); break;
    case DropEffect::BoxTakenOff: takeBoxOff(dragged); break;
    case DropEffect::Nothing: drop->ignore(); return true;
  }
  drop->acceptProposedAction();
  return true;
}

void MatchingWindow::dropLetterOnBox(QLabel* letter, QLabel* box) {
  scoreLabel_->hide();
  if (!box->text().isEmpty()) enableLetter(box->text());
  box->setText(letter->text());
  letter->setEnabled(false);
  checkCompleteness();
}

void MatchingWindow::dropBoxOnBox(QLabel* source, QLabel* box) {
  scoreLabel_->hide();
  const QString held = box->text();
  box->setText(source->text());
  source->setText(held);
  checkCompleteness();
}

void MatchingWindow::takeBoxOff(QLabel* source) {
  if (!source->text().isEmpty()) enableLetter(source->text());
  source->clear();
  nameRows();
  scoreLabel_->hide();
  scoreButton_->setEnabled(false);
}

void MatchingWindow::enableLetter(const QString& letter) {
  const int row = letter.isEmpty() ? -1 : letter[0].unicode() - u'a';
  if (row >= 0 && row < termCount_) letterLabels_[static_cast<size_t>(row)]->setEnabled(true);
}

void MatchingWindow::nameRows() {
  for (int row = 0; row < termCount_; ++row) {
    const auto r = static_cast<size_t>(row);
    const QString held = answerBoxes_[r]->text();
    answerBoxes_[r]->setAccessibleName(pickedName(
        answerBoxes_[r],
        tr("Term %1: %2, answer box: %3")
            .arg(QString::number(row + 1), termLabels_[r]->text().trimmed(), held.isEmpty() ? tr("empty") : held)));
    letterLabels_[r]->setAccessibleName(pickedName(
        letterLabels_[r], tr("Letter %1: %2").arg(letterLabels_[r]->text(), definitionLabels_[r]->text().trimmed())));
  }
}

// The picked letter or box says so, as its inverted colours show it.
QString MatchingWindow::pickedName(const QLabel* label, const QString& name) const {
  //: What a screen reader adds to a matching letter or answer box picked to be placed: "Letter b: A satellite, picked".
  return label == picked_ ? tr("%1, picked").arg(name) : name;
}

void MatchingWindow::checkCompleteness() {
  nameRows();
  const auto boxes = std::span(answerBoxes_).first(static_cast<size_t>(termCount_));
  const bool complete = std::ranges::none_of(boxes, [](const QLabel* box) { return box->text().isEmpty(); });
  scoreButton_->setEnabled(complete);
  if (!complete) return;
  wrongCount_ = 0;
  for (int row = 0; row < termCount_; ++row)
    if (answerBoxes_[static_cast<size_t>(row)]->text() != correctLetters_[static_cast<size_t>(row)]) ++wrongCount_;
}

// ---- commands ----

void MatchingWindow::showScore() {
  scoreLabel_->setText(tr("%1 Wrong!").arg(wrongCount_));
  platform::Announce(scoreLabel_);
  showExplanation(feedback().explanation(quizfile::kWholeSection));
  recordAnswers();
}

// Each term with the lettered definition in its box, "b. …".
void MatchingWindow::recordAnswers() const {
  const auto lettered = [this](const QString& letter) {
    const int row = letter.isEmpty() ? -1 : letter[0].unicode() - u'a';
    if (row < 0 || row >= termCount_) return letter;
    const auto r = static_cast<size_t>(row);
    return QStringLiteral("%1. %2").arg(fileLetters_.empty() ? letter : fileLetters_[r],
                                        definitionLabels_[r]->text().trimmed());
  };
  for (int row = 0; row < termCount_; ++row) {
    const auto r = static_cast<size_t>(row);
    services().context.results.take({quizfile::SectionKind::Matching, termNumbers_[r], termLabels_[r]->text().trimmed(),
                                     lettered(answerBoxes_[r]->text()), lettered(correctLetters_[r]),
                                     answerBoxes_[r]->text() == correctLetters_[r]});
  }
}

void MatchingWindow::clearBoxes() {
  setPicked(nullptr);
  for (int row = 0; row < termCount_; ++row) {
    answerBoxes_[static_cast<size_t>(row)]->clear();
    letterLabels_[static_cast<size_t>(row)]->setEnabled(true);
  }
  scoreButton_->setEnabled(false);
  scoreLabel_->hide();
  hideExplanation();
  nameRows();
}

QWidget* CreateMatchingWindow(PlayerServices& services) { return new MatchingWindow(services); }

}  // namespace player
