#pragma once

#include <string>
#include <string_view>

namespace pitboard {

// Writes `page` to a temporary file beside `path` and renames it over `path` once
// complete. On failure no partial page is left and an existing `path` is untouched.
bool SavePageFile(const std::wstring& path, std::string_view page);

// The proposed page name: the log's folder, the date pieces, "_", the track, ".html".
std::wstring BuildExportName(const std::wstring& logPath, std::string_view sessionDate,
                             std::string_view trackName);

}  // namespace pitboard
