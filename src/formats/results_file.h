#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "text/code_page.h"

namespace pitboard {

// Pitboard's one entry for reading results files: it picks the reader of the
// file's format by the file's first bytes (a results folder holds the formats
// mixed), so every command reads every format.

enum class ResultsStatus {
  Read,        // at least one session with a driver
  NotOpened,   // the file can't be opened
  NoDriver,    // a results file of a format read, without a driver in any session
  NotResults,  // no reader takes the file
};

struct ResultsFile {
  ResultsStatus status = ResultsStatus::NotOpened;
  // Every session of the file with at least one driver, in the file's order,
  // each with its kind and classified. Its number is 1: events number them.
  std::vector<Session> sessions;
  // Why the file gave no session, for the user: for NotResults it names the
  // formats read, for NoDriver what the file lacks; "Can't open this file."
  // for NotOpened. Empty when read.
  std::string problem;
};

// Reads every session of the results file at `path`. Texts that aren't UTF-8
// are read by `fallback`. Session::file is the path as UTF-8.
ResultsFile ReadResultsFile(const std::wstring& path, const CodePage& fallback);

// The same over the bytes of a file; `file` names it (its name may tell the
// sessions' kind) and becomes Session::file.
// True when `bytes` of the file named `file` are written to their end as its
// format tells: a text log's last "[END]", an XML document's closing tag, a
// JSON value parsed whole. A file no reader takes counts as whole: its reading
// then says so.
bool IsWholeResultsFile(std::string_view bytes, std::string_view file);

ResultsFile ReadResultsBytes(std::string_view bytes, std::string_view file,
                             const CodePage& fallback);

// True when the file name `name` ends as the files of a format read do (".txt",
// in any case): how a folder's results files are told from its other files.
bool IsResultsFileName(const std::wstring& name);

// The results files in the folder `folder`, by name; not those of the folders
// within it. Empty when it can't be listed.
std::vector<std::wstring> ResultsFilesInFolder(const std::wstring& folder);

// The results files in the folder `folder` and in every folder within it, at
// any depth (a league keeps a season, or a round, a folder): a folder's own
// files by name, then each of its folders' by name. Links to folders aren't
// followed. Empty when it can't be listed.
std::vector<std::wstring> ResultsFilesUnder(const std::wstring& folder);

}  // namespace pitboard
