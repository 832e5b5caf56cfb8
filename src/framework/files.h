#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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
// anything but a file or a FIFO (a folder, a device, a socket). A FIFO reads as
// a stream. When null, `problem` (when given) says why: the system's words, as
// SystemWords gives them, or "Not a regular file" for a device or a socket.
std::unique_ptr<ReadableFile> OpenReadableFile(const std::wstring& path,
                                               std::string* problem = nullptr);

// Every byte of the file at `path`; nullopt when it can't be opened, and then
// `problem` (when given) says why, as OpenReadableFile does.
std::optional<std::string> ReadWholeFile(const std::wstring& path, std::string* problem = nullptr);

// What `error` means in the system's own words, without a closing full stop:
// "No such file or directory", "Permission denied", "No space left on device".
std::string SystemWords(const std::error_code& error);

// Why the last call of this thread to make or write a file failed
// (CreateReplacingFile returned null, a ReplacingFile's Write or Commit returned
// false), in the system's words as SystemWords gives them: "No space left on
// device", "Permission denied". Ask at once, before any other file call.
std::string LastFileProblem();

// Why a file that is no file nor FIFO (a device, a socket) isn't read.
inline constexpr std::string_view NOT_REGULAR_FILE = "Not a regular file";

// A ReadableFile over `bytes`, which must outlive it.
std::unique_ptr<ReadableFile> ReadableBytes(std::string_view bytes);

// A file on its way to `path`: written to a temporary file beside it, and
// renamed over `path` by Commit once complete. Dropped without a successful
// Commit, it removes the temporary file, so no partial file is left and an
// existing `path` stays as it was; so does SIGINT or SIGTERM (Ctrl-C or
// Ctrl-Break on the Windows console) while it is written. A `path` that is a
// symbolic link is written through: the file it leads to is replaced, the link
// stays. A replaced file's mode, owner and group pass to the new one, as far as
// the user may set them. A character device or a FIFO is never replaced: it is
// written into directly, which can't be undone, and Commit says whether every
// byte went.
class ReplacingFile {
 public:
  virtual ~ReplacingFile() = default;

  // Appends `bytes`; false when they could not be written.
  virtual bool Write(std::string_view bytes) = 0;
  // Puts everything written in place at `path`; false when that fails.
  virtual bool Commit() = 0;
};

// Null when the temporary file can't be created, or when `path` is a file that
// can't be written to, a folder, a block device or a socket.
std::unique_ptr<ReplacingFile> CreateReplacingFile(const std::wstring& path);

// Whether `first` and `second` name one existing file, through links too: the
// same device and inode, on Windows the same volume and file index.
bool IsSameFile(const std::wstring& first, const std::wstring& second);

// The folder part of `path`, up to and including its last separator: "/", and
// on Windows also "\" and a drive's ":"; empty when it has none.
std::wstring FolderOf(const std::wstring& path);

// "FOLDER/NAME": `name` in the folder `folder`, without a second separator
// after a `folder` that ends in "/" or "\".
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);

}  // namespace pitboard
