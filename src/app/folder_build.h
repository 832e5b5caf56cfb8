#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"

namespace pitboard {

// The paths of a program's command line as Explorer passes files and folders
// dropped on the program: separated by blanks, each in quotes when it holds one.
std::vector<std::wstring> DroppedPaths(std::wstring_view commandLine);

// What building the site of dropped folders or files came to.
struct FolderBuildReport {
  std::wstring indexPath;  // the index, when it was written: to open in the browser
  // Empty when everything was read and written; else one message listing what
  // was left out and why (or why nothing was written), for one message box.
  std::wstring problems;
};

// The folder a site of `paths` goes into: beside the first of them, named after
// its folder with " site" ("C:\Results\Cup" gives "C:\Results\Cup site"; the
// files of "C:\Results\Cup" give "C:\Results\Cup\Cup site").
std::wstring SiteFolderBeside(const std::vector<std::wstring>& paths);

// Builds the site of `paths` (folders, with the folders within them, and
// results files) into SiteFolderBeside(paths), made when missing, as
// `pitboard site -o DIR PATH...` does: it replaces only the files it writes.
FolderBuildReport BuildFolderSiteBeside(const std::vector<std::wstring>& paths,
                                        const CodePage& fallback);

}  // namespace pitboard
