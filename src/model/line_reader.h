#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/files.h"
#include "framework/mapped_memory.h"

namespace pitboard {

// Reads a log line by line, CR LF read as one "\n" (a lone CR stays a byte). The
// classic readers take each line in pieces, exactly as a 128-byte fgets reads a
// text-mode file on Windows: a piece holds at most PIECE_SIZE bytes, and only the
// last piece of a line ends with "\n". A NUL byte ends a piece's text, as it ends
// a C string: the piece is consumed whole, but the caller sees only the bytes
// before the NUL. A reader without those limits takes whole lines instead.
class LineReader {
 public:
  static constexpr std::size_t PIECE_SIZE = 127;
  static constexpr std::size_t CHUNK_SIZE = 64 * 1024;
  // Bytes after the end of every piece that may be read, though they are no
  // part of it.
  static constexpr std::size_t READ_AHEAD = 32;

  // Reads the bytes of a log held in memory; they must outlive the reader.
  explicit LineReader(std::string_view bytes);
  // Reads a file in chunks of CHUNK_SIZE; it must outlive the reader.
  explicit LineReader(ReadableFile& file);

  // The next piece, valid until the next call; false at the end.
  bool Next(std::string_view& piece);
  // The rest of the current line, whole: every byte up to and including its
  // "\n" (none at the end of the log), NUL bytes kept. Valid until the next
  // call; false at the end.
  bool NextLine(std::string_view& line);

 private:
  // Makes bytes available at `m_pos`; false when there are no more.
  bool Refill();
  // Takes the `length` bytes at `m_pos`, a line up to its "\n", where they lie
  // in the chunk, its CR LF made one "\n" in place.
  std::string_view TakeInChunk(std::size_t length);

  ReadableFile* m_file = nullptr;
  // Mapped at once: read() would otherwise fault in its sixteen pages one by one.
  std::unique_ptr<MappedBlock> m_chunk;
  const char* m_pos = nullptr;
  const char* m_end = nullptr;
  // Aligned, so that searching a piece costs the same wherever the reader stands.
  alignas(64) char m_piece[PIECE_SIZE + 1 + READ_AHEAD] = {};
  std::string m_line;
};

}  // namespace pitboard
