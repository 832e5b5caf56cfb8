#include "model/line_reader.h"

#include <cstring>

namespace pitboard {

LineReader::LineReader(std::string_view bytes)
    : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

LineReader::LineReader(ReadableFile& file) : file_(&file), chunk_(new char[CHUNK_SIZE]) {}

bool LineReader::Refill() {
  if (pos_ != end_) return true;
  if (file_ == nullptr) return false;
  const std::size_t count = file_->Read(chunk_.get(), CHUNK_SIZE);
  pos_ = chunk_.get();
  end_ = pos_ + count;
  return count > 0;
}

bool LineReader::Next(std::string_view& piece) {
  std::size_t length = 0;
  bool lineEnd = false;
  while (length < PIECE_SIZE && Refill()) {
    const std::size_t room = PIECE_SIZE - length;
    const std::size_t available = static_cast<std::size_t>(end_ - pos_);
    const std::size_t scan = available < room ? available : room;
    const void* newline = std::memchr(pos_, '\n', scan);
    const std::size_t take = newline ? static_cast<const char*>(newline) - pos_ + 1 : scan;
    std::memcpy(piece_ + length, pos_, take);
    length += take;
    pos_ += take;
    if (newline) {
      lineEnd = true;
      break;
    }
  }
  if (length == 0) return false;

  if (lineEnd) {
    // The bytes of a piece are copied in order, so a CR just before the "\n"
    // stood just before it in the log.
    if (length >= 2 && piece_[length - 2] == '\r') {
      piece_[length - 2] = '\n';
      --length;
    }
  } else if (length == PIECE_SIZE && piece_[length - 1] == '\r' && Refill() && *pos_ == '\n') {
    // A CR LF that straddles the end of a full piece is its one "\n".
    piece_[length - 1] = '\n';
    ++pos_;
  }

  const void* nul = std::memchr(piece_, '\0', length);
  if (nul) length = static_cast<const char*>(nul) - piece_;
  piece = std::string_view(piece_, length);
  return true;
}

bool LineReader::NextLine(std::string_view& line) {
  line_.clear();
  bool lineEnd = false;
  while (!lineEnd && Refill()) {
    const std::size_t available = static_cast<std::size_t>(end_ - pos_);
    const void* newline = std::memchr(pos_, '\n', available);
    const std::size_t take = newline ? static_cast<const char*>(newline) - pos_ + 1 : available;
    line_.append(pos_, take);
    pos_ += take;
    lineEnd = newline != nullptr;
  }
  if (line_.empty()) return false;
  const std::size_t size = line_.size();
  if (lineEnd && size >= 2 && line_[size - 2] == '\r') line_.erase(size - 2, 1);
  line = line_;
  return true;
}

}  // namespace pitboard
