// The floor for reading a quiz: the file read and decoded once and its lines
// counted, as `wc -l` would after decoding.

#include <QFile>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 2;
  const QString text = QString::fromUtf8(file.readAll());
  std::printf("%lld\n", static_cast<long long>(text.count(u'\n')));
  return 0;
}
