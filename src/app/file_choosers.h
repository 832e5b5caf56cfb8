#pragma once

#include <string>

namespace pitboard {

// The system's open-file dialog, with no owner window, for result logs (*.txt).
// True when the user chose a file, its full path then in `path`; false when he
// cancelled, when the dialog failed, or when the path is longer than 255 characters.
bool SelectOpenFile(const std::wstring& title, std::wstring& path);

// The system's save-file dialog, with no owner window, for pages (*.html), starting
// with the name in `path`; on true `path` holds the chosen path. Asks before
// overwriting an existing file. False as for SelectOpenFile.
bool SelectSaveFile(std::wstring& path);

}  // namespace pitboard
