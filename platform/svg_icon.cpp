/*
 * Puts a QSvgRenderer behind QIcon's engine interface, so that icons are rendered from the vector
 * data at the size requested.
 */
#include "platform/svg_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace platform {

namespace {

class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(const QString& path) : path_(path), renderer_(std::make_shared<QSvgRenderer>(path)) {}

  // Mode and state are ignored, so a disabled icon looks like an enabled one.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    renderer_->render(painter, rect);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new QPixmap starts with undefined pixels, which would show wherever the drawing leaves
    // gaps.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new SvgIconEngine(*this); }
  bool isNull() override { return !renderer_->isValid(); }
  QString key() const override { return QStringLiteral("BrightquillSvgIcon"); }
  QString iconName() override { return path_; }

 private:
  QString path_;
  std::shared_ptr<QSvgRenderer> renderer_;  // shared by the copies Qt makes
};

}  // namespace

// QIcon takes ownership of the engine, so nothing is deleted here.
QIcon SvgIcon(const QString& path) { return QIcon(new SvgIconEngine(path)); }

}  // namespace platform
