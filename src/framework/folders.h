#pragma once

#include <string>
#include <vector>

namespace pitboard {

// True when something (a file, a folder) is at `path`.
bool PathExists(const std::wstring& path);

// True when `path` names a folder.
bool IsFolder(const std::wstring& path);

// True when `path` names a regular file, through links. Only such a file is a
// results file wherever files are looked for: a FIFO, a device or a socket never
// is (opening one may wait for a writer for good, or never end).
bool IsRegularFile(const std::wstring& path);

// The paths of the regular files in the folder `folder`, by name; not its
// folders, nor the files of the folders within it. Empty when it can't be
// listed, and then `problem`, when given, says why in the system's words
// ("Permission denied", "No such file or directory"); else it is left empty.
std::vector<std::wstring> FilesInFolder(const std::wstring& folder, std::string* problem = nullptr);

// The paths of the folders in the folder `folder`, by name; not the folders
// within them, nor links to folders (a link can lead back up). Empty when it
// can't be listed.
std::vector<std::wstring> FoldersInFolder(const std::wstring& folder);

// True when `path` names `folder` itself or something inside it, at any depth,
// however the two are written (relative, through links).
bool IsWithinFolder(const std::wstring& path, const std::wstring& folder);

// Makes the folder `path` and the folders above it that are missing; true when
// it exists afterwards.
bool MakeFolder(const std::wstring& path);

}  // namespace pitboard
