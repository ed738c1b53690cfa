#pragma once
// The readers and checks take a path, as the windows give them: each fuzz
// input is written to one file in a folder of its own, kept for the run.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzzing {

// Replaces the file's content with the input and returns its path.
QString WriteInput(const uint8_t* data, size_t size);

}  // namespace fuzzing
