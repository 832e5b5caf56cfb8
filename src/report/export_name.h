#pragma once

#include <string>
#include <string_view>

namespace pitboard {

// The proposed page name: the log's folder, the date pieces, "_", the track, ".html".
std::wstring BuildExportName(const std::wstring& logPath, std::string_view sessionDate,
                             std::string_view trackName);

}  // namespace pitboard
