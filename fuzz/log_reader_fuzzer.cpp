// The result log reader over any bytes: the reading and the acceptance rule.
#include <memory>
#include <string>
#include <string_view>

#include "framework/files.h"
#include "fuzz/fuzz_support.h"
#include "model/line_reader.h"
#include "text/code_page.h"
#include "model/result_log_reader.h"

namespace pitboard::fuzz {
namespace {

// The pieces of `lines`, each followed by a 0xFF byte (which no piece ends
// with), so two lists compare equal only when every piece does.
std::string Pieces(LineReader& lines) {
  std::string pieces;
  std::string_view piece;
  while (lines.Next(piece)) {
    FUZZ_CHECK(piece.size() <= LineReader::PIECE_SIZE);
    pieces.append(piece);
    pieces.push_back('\xFF');
  }
  return pieces;
}

// The whole lines of `lines`, joined: every byte read, NUL bytes kept.
std::string Lines(LineReader& lines) {
  std::string joined;
  std::string_view line;
  while (lines.NextLine(line)) joined.append(line);
  return joined;
}

// A file read in chunks must give the same pieces and lines as the bytes in
// memory.
void CheckFileReadsAsBytes(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::unique_ptr<ReadableFile> file = ReadableBytes(bytes);
  LineReader fromFile(*file);
  LineReader fromBytes(bytes);
  FUZZ_CHECK(Pieces(fromFile) == Pieces(fromBytes));
  const std::unique_ptr<ReadableFile> again = ReadableBytes(bytes);
  LineReader linesFromFile(*again);
  LineReader linesFromBytes(bytes);
  FUZZ_CHECK(Lines(linesFromFile) == Lines(linesFromBytes));
}

// The input once more behind a run of filler that ends 1 to 254 bytes before the
// end of the first chunk (the first byte picks where), so line ends, CR LF pairs
// and piece ends of any input meet the chunk's end.
void CheckAcrossChunkEnd(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::size_t before = 1 + static_cast<unsigned char>(bytes[0]) % 254;
  std::string shifted(LineReader::CHUNK_SIZE - before, 'p');
  shifted.append(bytes);
  CheckFileReadsAsBytes(shifted);
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);

  static ResultModel clean;
  clean = FilledModel(0);
  const ReadResult reading = ReadResultLogBytes(bytes, clean);
  FUZZ_CHECK(reading.opened);
  const bool accepted = CheckAcceptance(reading, clean.slots) == Acceptance::Accepted;
  CheckModel(clean, accepted);

  // Nothing that an earlier conversion left in the model shows in this one.
  static ResultModel used;
  used = FilledModel(0xA5);
  const ReadResult again = ReadResultLogBytes(bytes, used);
  FUZZ_CHECK(again.state == reading.state && again.qualTimeSeen == reading.qualTimeSeen &&
             again.tooManyDrivers == reading.tooManyDrivers);
  FUZZ_CHECK(SameReading(clean, used, reading.state != ReaderState::SeekHeader));

  CheckFileReadsAsBytes(bytes);
  CheckAcrossChunkEnd(bytes);

  // Any bytes, as a text, become well-formed UTF-8; UTF-8 stays as it is.
  const std::string utf8 = LogTextToUtf8(bytes, Windows1252());
  FUZZ_CHECK(IsWellFormedUtf8(utf8));
  FUZZ_CHECK(!IsWellFormedUtf8(bytes) || utf8 == bytes);
  return 0;
}
