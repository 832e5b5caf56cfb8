/*
 * Runs log texts through LineReader from memory and from a file and compares the outcome with the
 * expected pieces or lines. Short texts have their expectations written out, and these also check
 * ExpectedPieces, a slow and simple model of the same rules. The long generated log has too many
 * pieces to list, so it relies on that model alone.
 */
#include "model/line_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pitboard {
namespace {

using namespace std::string_literals;

enum class Cut { Pieces, WholeLines };

// Copies each view into a string at once, since the reader's next call makes it invalid.
std::vector<std::string> ReadAll(LineReader& reader, Cut cut) {
  std::vector<std::string> pieces;
  std::string_view piece;
  while (cut == Cut::Pieces ? reader.Next(piece) : reader.NextLine(piece)) {
    pieces.emplace_back(piece);
  }
  return pieces;
}

std::vector<std::string> PiecesOfBytes(const std::string& bytes, Cut cut = Cut::Pieces) {
  LineReader reader{std::string_view(bytes)};
  return ReadAll(reader, cut);
}

std::vector<std::string> PiecesOfFile(const std::string& bytes, Cut cut = Cut::Pieces) {
  const std::unique_ptr<ReadableFile> file = ReadableBytes(bytes);
  LineReader reader(*file);
  return ReadAll(reader, cut);
}

// What fgets with a 128-byte buffer reads from a Windows text-mode file, built
// the plain way: translate every CR LF first, then cut, then stop at a NUL. Whole
// lines are neither cut nor stopped.
std::vector<std::string> ExpectedPieces(const std::string& bytes, Cut cut = Cut::Pieces) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Drops a CR only with "\n" right behind it: "\r\r\n" becomes "\r\n", and a CR that ends the
    // text stays.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  // No line is longer than the whole text, so with this limit a line ends at "\n" or at the end of
  // the text.
  const std::size_t limit = cut == Cut::Pieces ? LineReader::PIECE_SIZE : text.size();
  std::vector<std::string> pieces;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::string piece;
    while (pos < text.size() && piece.size() < limit) {
      piece += text[pos++];
      // The "\n" counts towards the limit: 126 bytes and "\n" fit one piece, while 127 bytes fill
      // it and leave "\n" for the next.
      if (piece.back() == '\n') break;
    }
    // Cutting after the piece is consumed loses the bytes behind the NUL instead of moving them to
    // the next piece.
    pieces.push_back(cut == Cut::Pieces ? piece.substr(0, piece.find('\0')) : piece);
  }
  return pieces;
}

TEST(LineReaderTest, ReadsPiecesAsFgetsOnATextModeFile) {
  const std::string x126(126, 'x'), x127(127, 'x');
  struct Case {
    std::string bytes;
    std::vector<std::string> pieces;
  };
  // In the last case the first piece consumes 100 x, the NUL and 26 y, so 74 y are left for the
  // second.
  const Case cases[] = {
      {"", {}},
      {"a\nb\n", {"a\n", "b\n"}},
      {"a\r\nb", {"a\n", "b"}},
      {"\n\r\n\n", {"\n", "\n", "\n"}},
      {"a\rb\r\n", {"a\rb\n"}},  // a lone CR stays
      {"\r\r\n", {"\r\n"}},
      {"a\r", {"a\r"}},
      {x126 + "\n", {x126 + "\n"}},
      {x126 + "\r\n", {x126 + "\n"}},
      {x127 + "\n", {x127, "\n"}},  // only the last piece ends with the line end
      {x127 + "\r\n", {x127, "\n"}},
      {x126 + "\r" + "y", {x126 + "\r", "y"}},
      {std::string(300, 'z') + "\n",
       {std::string(127, 'z'), std::string(127, 'z'), std::string(46, 'z') + "\n"}},
      {"ab\0cd\nef\n"s, {"ab", "ef\n"}},  // a NUL ends the piece's text
      {"\0\r\n"s, {""}},
      {std::string(100, 'x') + '\0' + std::string(100, 'y') + "\n",
       {std::string(100, 'x'), std::string(74, 'y') + "\n"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PiecesOfBytes(c.bytes), c.pieces) << '"' << c.bytes << '"';
    EXPECT_EQ(PiecesOfFile(c.bytes), c.pieces) << '"' << c.bytes << '"';
    EXPECT_EQ(ExpectedPieces(c.bytes), c.pieces) << '"' << c.bytes << '"';
  }
}

TEST(LineReaderTest, FileChunksJoinSeamlessly) {
  // Lines of every length up to 300 with CR LF, CR and NUL bytes, and a CR LF
  // placed across the boundary of the first two chunks.
  std::string bytes;
  // One round adds 45671 bytes, so it takes five to pass three chunks.
  for (int round = 0; bytes.size() < 3 * LineReader::CHUNK_SIZE; ++round) {
    for (int length = 0; length <= 300; ++length) {
      bytes += std::string(length, static_cast<char>('a' + round % 26));
      // Length 3 ends in "\r\r\n", which keeps one CR; at length 10 this CR joins the plain "\n"
      // into a CR LF.
      if (length % 7 == 3) bytes += '\r';
      if (length % 11 == 5) bytes += '\0';
      bytes += length % 2 ? "\r\n" : "\n";
    }
  }
  bytes[LineReader::CHUNK_SIZE - 1] = '\r';
  bytes[LineReader::CHUNK_SIZE] = '\n';
  // The opposite case: a CR at the end of a chunk with another byte behind it must stay, which
  // shows only once the next chunk is read.
  bytes[2 * LineReader::CHUNK_SIZE - 1] = '\r';
  bytes[2 * LineReader::CHUNK_SIZE] = 'q';

  const std::vector<std::string> expected = ExpectedPieces(bytes);
  EXPECT_EQ(PiecesOfBytes(bytes), expected);
  EXPECT_EQ(PiecesOfFile(bytes), expected);
  const std::vector<std::string> lines = ExpectedPieces(bytes, Cut::WholeLines);
  EXPECT_EQ(PiecesOfBytes(bytes, Cut::WholeLines), lines);
  EXPECT_EQ(PiecesOfFile(bytes, Cut::WholeLines), lines);
}

TEST(LineReaderTest, WholeLinesKeepEveryByteButTheCrOfCrLf) {
  const std::string x300(300, 'x');
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\r\nb", {"a\n", "b"}},
      {"a\rb\r\r\n", {"a\rb\r\n"}},
      {"a\r", {"a\r"}},
      {x300 + "\r\n" + x300, {x300 + "\n", x300}},
      {"ab\0cd\r\nef\n"s, {"ab\0cd\n"s, "ef\n"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PiecesOfBytes(c.bytes, Cut::WholeLines), c.lines) << '"' << c.bytes << '"';
    EXPECT_EQ(PiecesOfFile(c.bytes, Cut::WholeLines), c.lines) << '"' << c.bytes << '"';
    EXPECT_EQ(ExpectedPieces(c.bytes, Cut::WholeLines), c.lines) << '"' << c.bytes << '"';
  }
}

}  // namespace
}  // namespace pitboard
