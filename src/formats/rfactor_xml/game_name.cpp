/*
 * Tells the game from a few header values by trying clues in a fixed order, where the first match
 * decides. Text is lowered before it is compared, and the names returned are constants, so the
 * result outlives the clues.
 */
#include "formats/rfactor_xml/game_name.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr std::string_view RFACTOR = "rFactor";
constexpr std::string_view RFACTOR_2 = "rFactor 2";
constexpr std::string_view AUTOMOBILISTA = "Automobilista";
constexpr std::string_view LE_MANS_ULTIMATE = "Le Mans Ultimate";

// The games by the name of their folder, the longer names first.
constexpr std::pair<std::string_view, std::string_view> FOLDERS[] = {
    {"le mans ultimate", LE_MANS_ULTIMATE},
    {"automobilista", AUTOMOBILISTA},
    {"rfactor 2", RFACTOR_2},
    {"rfactor2", RFACTOR_2},
    {"rfactor", RFACTOR},
};

// The character goes through unsigned char because tolower is undefined for negative values, which
// bytes above 127 can be.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The dot must follow a leading zero: "0.3000" matches, while "10.5" does not.
bool IsEarlyVersion(std::string_view version) {
  version = TrimBlanks(version);
  return version.size() >= 2 && version[0] == '0' && version[1] == '.';
}

}  // namespace

std::string_view TellGame(const GameClues& clues) {
  const std::string path = Lower(clues.trackData);
  // Order matters because "rfactor" is also found in "rfactor 2" and would win if tried first.
  for (const auto& [folder, game] : FOLDERS) {
    if (path.find(folder) != std::string::npos) return game;
  }
  const std::string mod = Lower(TrimBlanks(clues.mod));
  if (mod.ends_with(".srs") || mod.starts_with("reiza")) return AUTOMOBILISTA;
  if (IsEarlyVersion(clues.gameVersion)) return LE_MANS_ULTIMATE;
  if (!clues.serverScored) return RFACTOR;
  return RFACTOR_2;
}

}  // namespace pitboard
