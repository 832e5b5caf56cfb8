#include "report/export_name.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/fields.h"

namespace pitboard {
namespace {

// The chooser's name buffer holds this many characters before its end mark.
constexpr std::size_t MAX_NAME_LENGTH = 255;
constexpr std::wstring_view PAGE_EXTENSION = L".html";

// The non-empty pieces of `text` between `separator`s.
std::vector<std::wstring_view> SplitPieces(std::wstring_view text, wchar_t separator) {
  std::vector<std::wstring_view> pieces;
  BasicFieldSplitter<wchar_t> splitter(text);
  while (const auto piece = splitter.Next(separator)) pieces.push_back(*piece);
  return pieces;
}

// Each byte becomes the wide character of the same value.
std::wstring WidenBytes(std::string_view bytes) {
  std::wstring wide;
  wide.reserve(bytes.size());
  for (const char byte : bytes) wide.push_back(static_cast<unsigned char>(byte));
  return wide;
}

// A log text made fit for a file name: no folder separators or reserved
// characters (they become "_"), no control characters (dropped).
std::wstring FileNameSafe(std::wstring_view text) {
  constexpr std::wstring_view reserved = L"\\/:*?\"<>|";
  std::wstring safe;
  safe.reserve(text.size());
  for (const wchar_t c : text) {
    if (c < 0x20 || c == 0x7F) continue;
    safe.push_back(reserved.find(c) == std::wstring_view::npos ? c : L'_');
  }
  return safe;
}

std::wstring FolderPart(std::wstring_view logPath) {
  const std::vector<std::wstring_view> pieces = SplitPieces(logPath, L'\\');
  std::wstring folder;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    folder += pieces[i];
    folder += L'\\';
  }
  return folder;
}

std::wstring DatePart(std::string_view sessionDate) {
  constexpr std::size_t DATE_PIECES = 3;
  const std::wstring date = WidenBytes(sessionDate);
  const std::vector<std::wstring_view> pieces = SplitPieces(date, L'/');
  std::wstring part;
  for (std::size_t i = 0; i < pieces.size() && i < DATE_PIECES; ++i) part += pieces[i];
  return FileNameSafe(part);
}

// Cuts `part` so that `fixedLength` plus its length stays within the limit.
void ShortenToFit(std::wstring& part, std::size_t fixedLength) {
  const std::size_t room = fixedLength < MAX_NAME_LENGTH ? MAX_NAME_LENGTH - fixedLength : 0;
  if (part.size() > room) part.resize(room);
}

}  // namespace

std::wstring BuildExportName(const std::wstring& logPath, std::string_view sessionDate,
                             std::string_view trackName) {
  const std::wstring folder = FolderPart(logPath);
  std::wstring date = DatePart(sessionDate);
  std::wstring track = FileNameSafe(WidenBytes(trackName));

  const std::size_t fixedLength = folder.size() + 1 + PAGE_EXTENSION.size();
  ShortenToFit(track, fixedLength + date.size());
  ShortenToFit(date, fixedLength + track.size());

  std::wstring name = folder;
  name += date;
  name += L'_';
  name += track;
  name += PAGE_EXTENSION;
  return name;
}

}  // namespace pitboard
