#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// Pitboard's one entry for reading results files: it picks the reader of the
// file's format by the file's first bytes (a results folder holds the formats
// mixed), so every command reads every format.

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

// True when the file, not whole, is read as it stands once it has been still a
// while: its format's end may never be written (a text log's "[END]"). A file
// of any other format waits for its end.
bool MayStayUnfinished(std::string_view bytes, std::string_view file);

ResultsFile ReadResultsBytes(std::string_view bytes, std::string_view file,
                             const CodePage& fallback);

// True when the file name `name` ends as the files of a format read do (".txt",
// in any case): how a folder's results files are told from its other files.
bool IsResultsFileName(const std::wstring& name);

// The results files in the folder `folder`, by name; not those of the folders
// within it, and only regular files. Empty when it can't be listed, and then
// `problem`, when given, says why in the system's words.
std::vector<std::wstring> ResultsFilesInFolder(const std::wstring& folder,
                                               std::string* problem = nullptr);

// "Can't open this file: Permission denied.": why a file wasn't read, for the
// user, from the system's words `why`.
std::string NotOpenedProblem(std::string_view why);

// The results files in the folder `folder` and in every folder within it, at
// any depth (a league keeps a season, or a round, a folder): a folder's own
// files by name, then each of its folders' by name. Links to folders aren't
// followed. Empty when it can't be listed.
std::vector<std::wstring> ResultsFilesUnder(const std::wstring& folder,
                                            std::string* problem = nullptr);

}  // namespace pitboard
