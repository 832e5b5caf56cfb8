/*
 * Finds, recognizes and reads results files. ReadResultsFile loads the bytes and gives them to
 * ReadResultsBytes, which gets the format's reader from ReaderFor, runs it and finishes what it
 * returns. IsWholeResultsFile and MayStayUnfinished go through ReaderFor too, so for the same
 * bytes and name they judge by the reader that would read the file. The folder functions choose
 * files by the endings of their names alone.
 */
#include "formats/results_file.h"

#include <optional>

#include "formats/kit/finish.h"
#include "formats/readers.h"
#include "framework/files.h"
#include "framework/folders.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

// The reader whose sniff takes `bytes`, else the one of the file's ending.
const ResultsReader* ReaderFor(std::string_view bytes, std::string_view file) {
  // A file shorter than HEAD_SIZE is shown whole, as substr stops at the end.
  const std::string_view head = bytes.substr(0, HEAD_SIZE);
  // All sniffs are asked before any ending counts, so JSON results in a file named ".txt" still
  // reach their JSON reader.
  for (const ResultsReader& reader : ResultsReaders()) {
    if (reader.sniff(head)) return &reader;
  }
  for (const ResultsReader& reader : ResultsReaders()) {
    if (HasEndingOf(reader, file)) return &reader;
  }
  return nullptr;
}

// "Not a results file: Pitboard reads A; B; and C." The formats' names hold
// commas of their own.
std::string NotResultsProblem() {
  const std::span<const ResultsReader> readers = ResultsReaders();
  std::string problem = "Not a results file: Pitboard reads ";
  for (std::size_t i = 0; i < readers.size(); ++i) {
    if (i > 0) problem.append(i + 1 == readers.size() ? "; and " : "; ");
    problem.append(readers[i].name);
  }
  return problem.append(".");
}

}  // namespace

std::string NotOpenedProblem(std::string_view why) {
  return "Can't open this file: " + std::string(why) + ".";
}

bool IsWholeResultsFile(std::string_view bytes, std::string_view file) {
  const ResultsReader* reader = ReaderFor(bytes, file);
  return !reader || reader->whole(bytes);
}

bool MayStayUnfinished(std::string_view bytes, std::string_view file) {
  const ResultsReader* reader = ReaderFor(bytes, file);
  // Without a reader there is no end to wait for, so the file may be read at once and reported as
  // no results file.
  return !reader || reader->readUnfinished;
}

ResultsFile ReadResultsBytes(std::string_view bytes, std::string_view file,
                             const CodePage& fallback) {
  if (const ResultsReader* reader = ReaderFor(bytes, file)) {
    ResultsFile results = reader->read(bytes, file, fallback);
    // Done here for every reader, so that a reader need not classify or bound its sessions itself.
    FinishResults(results);
    return results;
  }
  ResultsFile results;
  results.status = ResultsStatus::NotResults;
  results.problem = NotResultsProblem();
  return results;
}

bool IsResultsFileName(const std::wstring& name) {
  // Only the end of the text is compared, so a full path does as well as a bare name;
  // ResultsFilesInFolder passes paths.
  const std::string file = WideToUtf8(name);
  for (const ResultsReader& reader : ResultsReaders()) {
    if (HasEndingOf(reader, file)) return true;
  }
  return false;
}

std::vector<std::wstring> ResultsFilesInFolder(const std::wstring& folder, std::string* problem) {
  std::vector<std::wstring> files;
  for (std::wstring& path : FilesInFolder(folder, problem)) {
    if (IsResultsFileName(path)) files.push_back(std::move(path));
  }
  return files;
}

std::vector<std::wstring> ResultsFilesUnder(const std::wstring& folder, std::string* problem) {
  std::vector<std::wstring> files = ResultsFilesInFolder(folder, problem);
  for (const std::wstring& within : FoldersInFolder(folder)) {
    // Called without `problem`, so a folder further down that can't be listed adds no files and
    // isn't reported; `problem` speaks of the top folder alone.
    for (std::wstring& path : ResultsFilesUnder(within)) files.push_back(std::move(path));
  }
  return files;
}

ResultsFile ReadResultsFile(const std::wstring& path, const CodePage& fallback) {
  std::string why;
  const std::optional<std::string> bytes = ReadWholeFile(path, &why);
  if (!bytes) {
    // The status is already NotOpened by default, so only the reason has to be filled in.
    ResultsFile results;
    results.problem = NotOpenedProblem(why);
    return results;
  }
  return ReadResultsBytes(*bytes, WideToUtf8(path), fallback);
}

}  // namespace pitboard
