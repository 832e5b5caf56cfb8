#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "formats/results_file.h"

namespace pitboard {

// A reader of one format of results files.
struct ResultsReader {
  // The format as messages name it: "the GTR family's text logs".
  std::string_view name;
  // The file name ending of the format (".txt"). A file whose first bytes no
  // reader takes is handed to the reader of its ending, which then says what
  // the file lacks; the ending alone never picks a reader over another's sniff.
  std::string_view extension;
  // True when `head`, the first bytes of a file (at most HEAD_SIZE), are of
  // this format.
  bool (*sniff)(std::string_view head);
  // Every session of a file of this format, as ReadResultsBytes gives them.
  ResultsFile (*read)(std::string_view bytes, std::string_view file, const CodePage& fallback);
  // True when `bytes` are written to their end: a file being written waits.
  bool (*whole)(std::string_view bytes);
};

// How many first bytes of a file the sniffs are shown.
inline constexpr std::size_t HEAD_SIZE = 4096;

// Every reader, in the order their sniffs are asked.
std::span<const ResultsReader> ResultsReaders();

}  // namespace pitboard
