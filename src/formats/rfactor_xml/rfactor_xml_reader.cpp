/*
 * Recognises an rFactor results document, tells whether it has been written to its end, and reads
 * it into sessions. The three entry points first pass their bytes through EightBitText, so the
 * searches for the root work on UTF-16 too. Reading cuts the text at the root's end tag, lets
 * ReadRfactorDocument parse it, then adds crews, stream events and header values to the sessions
 * that have results. A problem text is set when no session is left.
 */
#include "formats/rfactor_xml/rfactor_xml_reader.h"

#include <string>
#include <utility>

#include "formats/kit/iso_date.h"
#include "formats/rfactor_xml/rfactor_document.h"
#include "text/utf16.h"

namespace pitboard {
namespace {

constexpr std::string_view ROOT_START = "<rFactorXML";
constexpr std::string_view ROOT_END = "</rFactorXML";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view NO_RESULTS = "Not a results file: it has no <RaceResults> element.";
constexpr std::string_view NO_DRIVER = "No session of this results file has a driver (<Driver>).";
constexpr std::string_view CUT =
    "The file ends before </rFactorXML>: is the game still writing it?";

constexpr std::string_view UTF16_LE_BOM = "\xFF\xFE";
constexpr std::string_view UTF16_BE_BOM = "\xFE\xFF";

// The document as 8-bit text: one written in UTF-16 (with a byte order mark,
// or without one, its first character ASCII) decoded into `storage` as UTF-8.
std::string_view EightBitText(std::string_view bytes, std::string& storage) {
  bool bigEndian = false;
  if (bytes.starts_with(UTF16_LE_BOM) || bytes.starts_with(UTF16_BE_BOM)) {
    bigEndian = bytes.starts_with(UTF16_BE_BOM);
    bytes.remove_prefix(UTF16_LE_BOM.size());
  } else if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')) {
    // A zero first byte is the empty high half of an ASCII character: `<` is 00 3C in big endian,
    // 3C 00 in little endian.
    bigEndian = bytes[0] == '\0';
  } else {
    return bytes;
  }
  Utf16ToUtf8(bytes, bigEndian, storage);
  // The view points into `storage`, so the caller's string must outlive it.
  return storage;
}

// The track's layout where the file names it, else its venue, else its event.
std::optional<std::string> TrackOf(const FileHeader& header) {
  if (header.trackCourse) return header.trackCourse;
  if (header.trackVenue) return header.trackVenue;
  return header.trackEvent;
}

// What every session of the file shares, and the session's own start.
void SetHeader(Session& session, const FileHeader& header, std::string_view game) {
  session.game = std::string(game);
  session.version = header.gameVersion;
  if (!session.dateText) session.dateText = header.timeString;
  if (session.dateText) session.isoDate = IsoDateTime(*session.dateText);
  session.track = TrackOf(header);
  session.trackLength = header.trackLength;
  // `et` is when a lap began: one at 10.0 that took 101.0 is followed by one at 111.0.
  session.lapElapsedIsLapStart = true;
}

std::string_view ViewOf(const std::optional<std::string>& text) {
  return text ? std::string_view(*text) : std::string_view();
}

std::string_view GameOf(const FileHeader& header) {
  GameClues clues;
  clues.gameVersion = ViewOf(header.gameVersion);
  clues.mod = ViewOf(header.mod);
  clues.trackData = ViewOf(header.trackData);
  clues.serverScored = header.serverScored;
  return TellGame(clues);
}

}  // namespace

bool IsRfactorXml(std::string_view head) {
  std::string storage;
  head = EightBitText(head, storage);
  if (head.starts_with(BYTE_ORDER_MARK)) head.remove_prefix(BYTE_ORDER_MARK.size());
  const std::size_t first = head.find_first_not_of(BLANKS);
  // The first character is tested too, so that a text of another format that merely mentions the
  // root is refused.
  return first != std::string_view::npos && head[first] == '<' &&
         head.find(ROOT_START) != std::string_view::npos;
}

ResultsFile ReadRfactorXml(std::string_view bytes, std::string_view file,
                           const CodePage& fallback) {
  std::string storage;
  bytes = EightBitText(bytes, storage);
  // The document ends with its root: bytes after it (another document
  // appended) are no part of it.
  const std::size_t rootEnd = bytes.find(ROOT_END);
  const bool cut =
      rootEnd == std::string_view::npos && bytes.find(ROOT_START) != std::string_view::npos;
  // Without an end tag rootEnd is npos, and the whole text stays.
  bytes = bytes.substr(0, rootEnd);
  DocumentRead document = ReadRfactorDocument(bytes, fallback);
  const std::string_view game = GameOf(document.header);
  ResultsFile results;
  int indexInFile = 0;
  for (SessionRead& read : document.sessions) {
    Session& session = read.session;
    // Skipped before it is counted, so indexInFile runs from 1 without gaps over the sessions
    // kept.
    if (session.results.empty()) continue;
    for (std::size_t i = 0; i < session.results.size(); ++i) {
      // Crews come before the stream events, which look cars up by the names of crew members as
      // well. `stints` and `lapNumbers` are indexed like `results`.
      SetCrewByStints(session.results[i], read.stints[i], read.lapNumbers[i]);
    }
    SetStreamEvents(session, read.stream);
    SetHeader(session, document.header, game);
    session.file = std::string(file);
    session.indexInFile = ++indexInFile;
    results.sessions.push_back(std::move(session));
  }
  results.status = results.sessions.empty() ? ResultsStatus::NoDriver : ResultsStatus::Read;
  if (results.sessions.empty()) {
    // A cut file is reported as cut first: its missing driver or header may just not be written
    // yet.
    results.problem = std::string(cut ? CUT : document.found ? NO_DRIVER : NO_RESULTS);
  }
  return results;
}

bool IsCompleteRfactorXml(std::string_view bytes) {
  std::string storage;
  bytes = EightBitText(bytes, storage);
  return bytes.rfind(ROOT_END) != std::string_view::npos;
}

}  // namespace pitboard
