// The floor for the programs' start-up: the least a Qt Widgets program does
// to put a window with a few buttons on the screen.

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  auto* column = new QVBoxLayout(&window);
  for (const char* label : {"One", "Two", "Three"}) column->addWidget(new QPushButton(QLatin1String(label)));
  window.show();
  return app.exec();
}
