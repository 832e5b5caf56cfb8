#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// A reader of one format of results files: one row of the readers' table,
// which the entry, the commands' help and the tests of the docs all read.
struct ResultsReader {
  // The format as messages name it: "the GTR family's text logs".
  std::string_view name;
  // What the files are, for help and docs: "text logs".
  std::string_view files;
  // The games (or servers) that write them, for help and docs, each name once,
  // ", " between them: "GTR, GT Legends, GTR 2".
  std::string_view games;
  // The file name endings of the format, " " between them: ".txt". A folder's
  // files with these endings (in any case) are its results files. A file whose
  // first bytes no reader takes is handed to the reader of its ending, which
  // then says what the file lacks; the ending alone never picks a reader over
  // another's sniff.
  std::string_view endings;
  // True when `head`, the first bytes of a file (at most HEAD_SIZE), are of
  // this format.
  bool (*sniff)(std::string_view head);
  // Every session of a file of this format, as it reads them; the entry
  // finishes them (FinishResults).
  ResultsFile (*read)(std::string_view bytes, std::string_view file, const CodePage& fallback);
  // True when `bytes` are written to their end: a file being written waits.
  bool (*whole)(std::string_view bytes);
  // True when a file that stays short of its end is read as it stands once it
  // has been still for a while: a text log whose game never wrote its "[END]".
  // A document of a format with an end of its own (XML, JSON) is only read whole.
  bool readUnfinished = false;
};

// How many first bytes of a file the sniffs are shown.
inline constexpr std::size_t HEAD_SIZE = 4096;

// Every reader, in the order their sniffs are asked.
std::span<const ResultsReader> ResultsReaders();

// True when the file name `file` ends in one of `reader`'s endings, in any case.
bool HasEndingOf(const ResultsReader& reader, std::string_view file);

}  // namespace pitboard
