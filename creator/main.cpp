// quizmake: the teacher's program (its window arrives with the creator's work).

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return 0;
}
