#pragma once

#include <string>
#include <string_view>

namespace pitboard {

// The proposed page name: the log's folder, the date pieces, "_", the track,
// `numbering` ("-2" for a second page of that name, empty for the first), ".html".
std::wstring BuildExportName(const std::wstring& logPath, std::string_view sessionDate,
                             std::string_view trackName, std::wstring_view numbering = {});

}  // namespace pitboard
