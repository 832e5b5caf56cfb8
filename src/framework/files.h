#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pitboard {

// The program's one edge to the file system, for reading and writing alike.
// This header names no operating-system type; files_posix.cpp and
// files_win32.cpp hold its two halves, and the build picks one. Paths are wide
// text: Windows opens them as they are, POSIX systems as WideToUtf8 gives them.

// A file read from its start to its end.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;

  // Reads up to `size` bytes into `buffer` and returns how many; 0 at the end of
  // the file, and after a read error, which ends the reading like the end.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Opens the file at `path` for reading; null when it can't be opened, and for
// a folder.
std::unique_ptr<ReadableFile> OpenReadableFile(const std::wstring& path);

// A ReadableFile over `bytes`, which must outlive it.
std::unique_ptr<ReadableFile> ReadableBytes(std::string_view bytes);

// A file on its way to `path`: written to a temporary file beside it, and
// renamed over `path` by Commit once complete. Dropped without a successful
// Commit, it removes the temporary file, so no partial file is left and an
// existing `path` stays as it was.
class ReplacingFile {
 public:
  virtual ~ReplacingFile() = default;

  // Appends `bytes`; false when they could not be written.
  virtual bool Write(std::string_view bytes) = 0;
  // Puts everything written in place at `path`; false when that fails.
  virtual bool Commit() = 0;
};

// Null when the temporary file can't be created, or when `path` is a file that
// can't be written to.
std::unique_ptr<ReplacingFile> CreateReplacingFile(const std::wstring& path);

// The folder part of `path`, up to and including its last separator: "/", and
// on Windows also "\" and a drive's ":"; empty when it has none.
std::wstring FolderOf(const std::wstring& path);

}  // namespace pitboard
