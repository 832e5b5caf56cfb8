#include "model/line_reader.h"

#include <algorithm>
#include <cstring>

#include "text/byte_block.h"

namespace pitboard {
namespace {

// The piece that ends at `length` bytes of `text`: its text ends at a NUL byte.
std::string_view PieceText(const char* text, std::size_t length) {
  const void* nul = std::memchr(text, '\0', length);
  if (nul) length = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
  return std::string_view(text, length);
}

}  // namespace

LineReader::LineReader(std::string_view bytes)
    : m_pos(bytes.data()), m_end(bytes.data() + bytes.size()) {}

LineReader::LineReader(ReadableFile& file)
    : m_file(&file), m_chunk(std::make_unique<MappedBlock>(CHUNK_SIZE + READ_AHEAD)) {}

bool LineReader::Refill() {
  if (m_pos != m_end) return true;
  if (m_file == nullptr) return false;
  char* chunk = static_cast<char*>(m_chunk->data());
  const std::size_t count = m_file->Read(chunk, CHUNK_SIZE);
  m_pos = chunk;
  m_end = m_pos + count;
  return count > 0;
}

std::string_view LineReader::TakeInChunk(std::size_t length) {
  char* chunk = static_cast<char*>(m_chunk->data());
  char* start = chunk + (m_pos - chunk);
  m_pos += length;
  if (length >= 2 && start[length - 2] == '\r') {
    start[length - 2] = '\n';
    --length;
  }
  return std::string_view(start, length);
}

bool LineReader::Next(std::string_view& piece) {
  // Most lines lie whole in the chunk read from a file: the piece is taken
  // where it lies, its CR LF made one "\n" in place.
  if (m_file != nullptr && Refill()) {
    const std::size_t available = static_cast<std::size_t>(m_end - m_pos);
#if defined(__SSE2__)
    // Short lines are found in one block with their NUL bytes; the chunk holds
    // READ_AHEAD bytes beyond its end for the look.
    static_assert(READ_AHEAD >= ByteBlock::SIZE && ByteBlock::SIZE <= PIECE_SIZE);
    const ByteBlock block(m_pos);
    const uint64_t inside = ByteBlock::First(std::min(available, ByteBlock::SIZE));
    if (const uint64_t newlines = block.Positions('\n') & inside) {
      const std::string_view line =
          TakeInChunk(static_cast<std::size_t>(__builtin_ctzll(newlines)) + 1);
      // A NUL byte can't stand at the line end, so the first one is the text's end.
      const uint64_t nuls = block.Positions('\0') & ByteBlock::First(line.size());
      piece = nuls ? line.substr(0, static_cast<std::size_t>(__builtin_ctzll(nuls))) : line;
      return true;
    }
#endif
    if (const void* found = std::memchr(m_pos, '\n', std::min(available, PIECE_SIZE))) {
      const std::string_view line =
          TakeInChunk(static_cast<std::size_t>(static_cast<const char*>(found) - m_pos) + 1);
      piece = PieceText(line.data(), line.size());
      return true;
    }
  }
  std::size_t length = 0;
  bool lineEnd = false;
  while (length < PIECE_SIZE && Refill()) {
    const std::size_t room = PIECE_SIZE - length;
    const std::size_t available = static_cast<std::size_t>(m_end - m_pos);
    const std::size_t scan = available < room ? available : room;
    const void* newline = std::memchr(m_pos, '\n', scan);
    const std::size_t take = newline ? static_cast<const char*>(newline) - m_pos + 1 : scan;
    std::memcpy(m_piece + length, m_pos, take);
    length += take;
    m_pos += take;
    if (newline) {
      lineEnd = true;
      break;
    }
  }
  if (length == 0) return false;

  if (lineEnd) {
    // The bytes of a piece are copied in order, so a CR just before the "\n"
    // stood just before it in the log.
    if (length >= 2 && m_piece[length - 2] == '\r') {
      m_piece[length - 2] = '\n';
      --length;
    }
  } else if (length == PIECE_SIZE && m_piece[length - 1] == '\r' && Refill() && *m_pos == '\n') {
    // A CR LF that straddles the end of a full piece is its one "\n".
    m_piece[length - 1] = '\n';
    ++m_pos;
  }

  piece = PieceText(m_piece, length);
  return true;
}

bool LineReader::NextLine(std::string_view& line) {
  m_line.clear();
  bool lineEnd = false;
  while (!lineEnd && Refill()) {
    const std::size_t available = static_cast<std::size_t>(m_end - m_pos);
    const void* newline = std::memchr(m_pos, '\n', available);
    const std::size_t take = newline ? static_cast<const char*>(newline) - m_pos + 1 : available;
    m_line.append(m_pos, take);
    m_pos += take;
    lineEnd = newline != nullptr;
  }
  if (m_line.empty()) return false;
  const std::size_t size = m_line.size();
  if (lineEnd && size >= 2 && m_line[size - 2] == '\r') m_line.erase(size - 2, 1);
  line = m_line;
  return true;
}

}  // namespace pitboard
