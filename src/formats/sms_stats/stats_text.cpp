/*
 * Skips a byte order mark and the leading comment lines, and copies the text into the caller's
 * storage only if a later comment line has to be emptied.
 */
#include "formats/sms_stats/stats_text.h"

namespace pitboard {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view COMMENT = "//";
constexpr std::string_view LATER_COMMENT = "\n//";

// The line that starts at `at` ends at the returned index, past its "\n".
std::size_t LineEnd(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  return end == std::string_view::npos ? text.size() : end + 1;
}

}  // namespace

StatsJson StatsJsonOf(std::string_view bytes, std::string& storage) {
  StatsJson json;
  std::size_t start = bytes.starts_with(UTF8_BOM) ? UTF8_BOM.size() : 0;
  while (bytes.substr(start).starts_with(COMMENT)) {
    start = LineEnd(bytes, start);
    ++json.firstLine;
  }
  json.text = bytes.substr(start);
  // Any later comment line has a "\n" right before it, so this one search tells whether the view
  // into `bytes` can be returned uncopied.
  if (json.text.find(LATER_COMMENT) == std::string_view::npos) return json;
  storage.clear();
  storage.reserve(json.text.size());
  for (std::size_t at = 0; at < json.text.size();) {
    const std::size_t end = LineEnd(json.text, at);
    const std::string_view line = json.text.substr(at, end - at);
    if (!line.starts_with(COMMENT)) {
      storage.append(line);
    } else if (line.ends_with('\n')) {
      // Keeps the line count; a last comment without "\n" adds nothing.
      storage.push_back('\n');
    }
    at = end;
  }
  json.text = storage;
  return json;
}

}  // namespace pitboard
