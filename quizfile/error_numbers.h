#pragma once
// The error numbers that the programs show in their messages, for every
// layer: a quiz that cannot be read, a save that fails, a program that will
// not start.

namespace quizfile {

enum ErrorNumber {
  kOutOfMemory = 7,
  kBadFileName = 52,
  kFileNotFound = 53,  // no file, or no program file, by that name
  kDeviceIoError = 57,
  kDiskFull = 61,
  kPermissionDenied = 70,     // also a folder, or a file that may not be run
  kPathFileAccessError = 75,  // also a program the system would not start
  kPathNotFound = 76,
};

}  // namespace quizfile
