#pragma once

#include <string>
#include <vector>

namespace pitboard {

// True when the file name `name` ends in ".txt" (in any case): a log's name.
bool HasLogExtension(const std::wstring& name);

// True when something (a file, a folder) is at `path`.
bool PathExists(const std::wstring& path);

// True when `path` names a folder.
bool IsFolder(const std::wstring& path);

// The files in the folder `folder` whose names end in ".txt" (in any case), by
// name; not those of the folders within it. Empty when it can't be listed.
std::vector<std::wstring> LogsInFolder(const std::wstring& folder);

// Makes the folder `path` and the folders above it that are missing; true when
// it exists afterwards.
bool MakeFolder(const std::wstring& path);

}  // namespace pitboard
