#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// The files a league file's log entry names.
struct LogPatternFiles {
  std::vector<std::wstring> paths;  // by name; empty when nothing matches
  std::string problem;              // a pattern that can't be used; empty when fine
};

// The files `pattern` names: a path relative to `baseFolder` unless absolute,
// "/" or "\" between folders. "*" and "?" may stand in its last part only (the
// file name), and match the files of that folder (not folders within it),
// letters in either case; a pattern without them names one file, which must exist.
LogPatternFiles FindLogFiles(const std::wstring& baseFolder, std::string_view pattern);

// The folder part of a file's path, with its last "/" or "\"; "" when it has none.
std::wstring FolderOfPath(const std::wstring& path);

}  // namespace pitboard
