#include "formats/results_file.h"

#include <unordered_set>

#include <cctype>
#include <optional>

#include "formats/readers.h"
#include "framework/files.h"
#include "framework/folders.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

constexpr std::string_view NOT_OPENED = "Can't open this file.";

// True when `file` ends in `extension`, in any case.
bool HasExtension(std::string_view file, std::string_view extension) {
  if (file.size() < extension.size()) return false;
  file.remove_prefix(file.size() - extension.size());
  for (std::size_t i = 0; i < extension.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(file[i])) != extension[i]) return false;
  }
  return true;
}

// The reader whose sniff takes `bytes`, else the one of the file's ending.
const ResultsReader* ReaderFor(std::string_view bytes, std::string_view file) {
  const std::string_view head = bytes.substr(0, HEAD_SIZE);
  for (const ResultsReader& reader : ResultsReaders()) {
    if (reader.sniff(head)) return &reader;
  }
  for (const ResultsReader& reader : ResultsReaders()) {
    if (HasExtension(file, reader.extension)) return &reader;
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

// The results of a session are told apart by their slot (a league's penalty
// finds its driver by it, and keeps the grid through a new classification). A
// file that numbers its cars no slot, or one slot twice (a driver who
// reconnected), gets numbers of its own: 1, 2, ... in the order read.
void GiveDistinctSlots(Session& session) {
  std::unordered_set<int> slots;
  for (const DriverResult& driver : session.results) {
    if (!slots.insert(driver.slot).second) {
      for (std::size_t i = 0; i < session.results.size(); ++i) {
        session.results[i].slot = static_cast<int>(i + 1);
      }
      return;
    }
  }
}

}  // namespace

bool IsWholeResultsFile(std::string_view bytes, std::string_view file) {
  const ResultsReader* reader = ReaderFor(bytes, file);
  return !reader || reader->whole(bytes);
}

ResultsFile ReadResultsBytes(std::string_view bytes, std::string_view file,
                             const CodePage& fallback) {
  if (const ResultsReader* reader = ReaderFor(bytes, file)) {
    ResultsFile results = reader->read(bytes, file, fallback);
    for (Session& session : results.sessions) GiveDistinctSlots(session);
    return results;
  }
  ResultsFile results;
  results.status = ResultsStatus::NotResults;
  results.problem = NotResultsProblem();
  return results;
}

bool IsResultsFileName(const std::wstring& name) {
  const std::string file = WideToUtf8(name);
  for (const ResultsReader& reader : ResultsReaders()) {
    if (HasExtension(file, reader.extension)) return true;
  }
  return false;
}

std::vector<std::wstring> ResultsFilesInFolder(const std::wstring& folder) {
  std::vector<std::wstring> files;
  for (std::wstring& path : FilesInFolder(folder)) {
    if (IsResultsFileName(path)) files.push_back(std::move(path));
  }
  return files;
}

std::vector<std::wstring> ResultsFilesUnder(const std::wstring& folder) {
  std::vector<std::wstring> files = ResultsFilesInFolder(folder);
  for (const std::wstring& within : FoldersInFolder(folder)) {
    for (std::wstring& path : ResultsFilesUnder(within)) files.push_back(std::move(path));
  }
  return files;
}

ResultsFile ReadResultsFile(const std::wstring& path, const CodePage& fallback) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    ResultsFile results;
    results.problem = std::string(NOT_OPENED);
    return results;
  }
  return ReadResultsBytes(*bytes, WideToUtf8(path), fallback);
}

}  // namespace pitboard
