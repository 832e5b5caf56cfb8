/*
 * Tells what kind of session a log holds, in two independent ways. KindFromFileName cuts the name
 * down to its last "_" piece and looks that up in KIND_WORDS; KindFromContent looks at the
 * drivers' race times, so the session's results must be filled in before. Neither calls the other:
 * which one wins is up to the caller.
 */
#include "formats/gtr_text/log_kind.h"

#include <cctype>

#include "session/log_values.h"

namespace pitboard {
namespace {

struct FileNameWord {
  std::string_view word;  // lower case
  SessionKind kind;
};

// Words must be in lower case, as NamesWord lowers only the piece it compares.
constexpr FileNameWord KIND_WORDS[] = {
    {"race", SessionKind::Race},
    {"qualify", SessionKind::Qualifying},
    {"practice", SessionKind::Practice},
    {"warmup", SessionKind::Warmup},
};

constexpr std::string_view DNF_TEXT = "DNF";

// The piece of the file's name after its last "_", without the extension.
std::string_view SuffixPiece(std::string_view file) {
  // The folders go first, or a "." or "_" in a folder's name could be taken for the file's own.
  const std::size_t folder = file.find_last_of("/\\");
  if (folder != std::string_view::npos) file.remove_prefix(folder + 1);
  const std::size_t dot = file.rfind('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);
  const std::size_t underscore = file.rfind('_');
  // An empty piece matches no word, so "race.txt" names no kind.
  return underscore == std::string_view::npos ? std::string_view() : file.substr(underscore + 1);
}

// True when `piece` is `word` (any case) followed by nothing but digits.
bool NamesWord(std::string_view piece, std::string_view word) {
  if (piece.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // The cast matters: std::tolower is undefined for a negative char, such as a byte of a UTF-8
    // name.
    if (std::tolower(static_cast<unsigned char>(piece[i])) != word[i]) return false;
  }
  for (std::size_t i = word.size(); i < piece.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(piece[i]))) return false;
  }
  return true;
}

}  // namespace

std::optional<SessionKind> KindFromFileName(std::string_view file) {
  const std::string_view piece = SuffixPiece(file);
  for (const FileNameWord& kind : KIND_WORDS) {
    if (NamesWord(piece, kind.word)) return kind.kind;
  }
  return std::nullopt;
}

SessionKind KindFromContent(const Session& session) {
  for (const DriverResult& driver : session.results) {
    if (!driver.raceTimeText) continue;
    const std::string_view text = TrimBlanks(*driver.raceTimeText);
    // One such driver is enough, whatever the others have.
    if (!text.empty() && text != DNF_TEXT) return SessionKind::Race;
  }
  return SessionKind::Qualifying;
}

}  // namespace pitboard
