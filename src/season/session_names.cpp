/*
 * Writes a session's name as kind and number, and tests whether a name from a league file means a
 * given session. Both rely on session.number, so sessions must be numbered first.
 */
#include "season/session_names.h"

#include <cctype>
#include <vector>

#include "session/log_values.h"
#include "session/session_kind.h"

namespace pitboard {
namespace {

struct NameWord {
  std::string_view word;
  SessionKind kind;
};

// The words a league file may name a kind by: KindWord's, and two more.
const std::vector<NameWord>& NameWords() {
  static const std::vector<NameWord> words = {
      {"race", SessionKind::Race},          {"qualifying", SessionKind::Qualifying},
      {"qualify", SessionKind::Qualifying}, {"practice", SessionKind::Practice},
      {"warmup", SessionKind::Warmup},      {"warm-up", SessionKind::Warmup},
  };
  return words;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes,
  // hence the cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string SessionName(const Session& session) {
  return std::string(KindWord(session.kind)).append(" ").append(std::to_string(session.number));
}

bool NamesSession(std::string_view name, const Session& session) {
  const std::string lower = Lower(TrimBlanks(name));
  for (const NameWord& word : NameWords()) {
    if (word.kind != session.kind || lower.compare(0, word.word.size(), word.word) != 0) continue;
    // "Race 2" leaves "2". "qualifying 2" also begins with "qualify", but the rest, "ing 2",
    // equals no number, so the shorter word does no harm.
    const std::string_view number = TrimBlanks(std::string_view(lower).substr(word.word.size()));
    if (number.empty()) return session.number == 1;
    if (number == std::to_string(session.number)) return true;
  }
  return false;
}

}  // namespace pitboard
