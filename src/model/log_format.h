#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pitboard {

// The format of the games' result logs, as every reader of them sees it: the
// sections of a log, the keys that mark its lines, and how a line's values are
// read. It works on any text of a line, a whole line or a piece of one.

// Where a reading stands in a log: before "[Header]", in the header up to the
// "Scene=" line, in the slot sections, after "[END]".
enum class ReaderState { SeekHeader, InHeader, InSlots, Ended };

// A set of keys, one bit each.
using KeySet = uint64_t;

// The keys the classic page is read from. A reader that looks for more keys
// gives them the bits from FIRST_FREE_KEY_BIT on, and its own KeyTable.
enum LogKey : KeySet {
  KEY_HEADER = KeySet{1} << 0,
  KEY_GAME = KeySet{1} << 1,
  KEY_VERSION = KeySet{1} << 2,
  KEY_TIME_STRING = KeySet{1} << 3,
  KEY_SCENE = KeySet{1} << 4,
  KEY_SLOT = KeySet{1} << 5,
  KEY_DRIVER = KeySet{1} << 6,
  KEY_VEHICLE = KeySet{1} << 7,
  KEY_QUAL_TIME = KeySet{1} << 8,
  KEY_LAPS = KeySet{1} << 9,
  KEY_BEST_LAP = KeySet{1} << 10,
  KEY_LAP = KeySet{1} << 11,
  KEY_RACE_TIME = KeySet{1} << 12,
  KEY_REASON = KeySet{1} << 13,
  KEY_END = KeySet{1} << 14,
};
inline constexpr int FIRST_FREE_KEY_BIT = 15;

// A key and its text: "Name=" for a key that ends in "=", "[Name" for one that
// starts with "[".
struct KeyText {
  KeySet key;
  std::string_view text;
};

// The keys a reader looks for, by the way they are found in a line.
struct KeyTable {
  std::span<const KeyText> endingInEquals;
  std::span<const KeyText> startingWithBracket;
};

inline constexpr KeyText CLASSIC_KEYS_ENDING_IN_EQUALS[] = {
    {KEY_GAME, "Game="},
    {KEY_VERSION, "Version="},
    {KEY_TIME_STRING, "TimeString="},
    {KEY_SCENE, "Scene="},
    {KEY_DRIVER, "Driver="},
    {KEY_VEHICLE, "Vehicle="},
    {KEY_QUAL_TIME, "QualTime="},
    {KEY_LAPS, "Laps="},
    {KEY_BEST_LAP, "BestLap="},
    {KEY_LAP, "Lap="},
    {KEY_RACE_TIME, "RaceTime="},
    {KEY_REASON, "Reason="},
};
inline constexpr KeyText CLASSIC_KEYS_STARTING_WITH_BRACKET[] = {
    {KEY_HEADER, "[Header]"}, {KEY_SLOT, "[Slot"}, {KEY_END, "[END]"}};
inline constexpr KeyTable CLASSIC_KEYS = {CLASSIC_KEYS_ENDING_IN_EQUALS,
                                          CLASSIC_KEYS_STARTING_WITH_BRACKET};

// Every key of `keys` that `line` contains anywhere: a key ending in "=" stands
// just before one of the line's "=", one starting with "[" just behind one of its
// "[". Inline: the readers call it for every line of a log, with a table the
// compiler sees.
inline KeySet FindKeys(std::string_view line, const KeyTable& keys) {
  KeySet found = 0;
  for (std::size_t i = line.find('='); i != std::string_view::npos; i = line.find('=', i + 1)) {
    for (const KeyText& k : keys.endingInEquals) {
      const std::size_t length = k.text.size();
      if (i + 1 < length || line[i - 1] != k.text[length - 2]) continue;
      if (line.substr(i + 1 - length, length) == k.text) found |= k.key;
    }
  }
  for (std::size_t i = line.find('['); i != std::string_view::npos; i = line.find('[', i + 1)) {
    for (const KeyText& k : keys.startingWithBracket) {
      if (line.substr(i, k.text.size()) == k.text) found |= k.key;
    }
  }
  return found;
}

// The value of a "Key=value" line: its second field at "=" (runs of "=" count
// as one), the line end kept when it runs to the end; empty when there is none.
std::string_view KeyValue(std::string_view line);

// The slot number of a "[SlotNNN]" line: the number that starts the field after
// the line's first "t", up to "]"; 0 when there is none.
int32_t SlotNumber(std::string_view line);

// The track named by a "Scene=" line: the scene file's name up to its first ".".
// A scene without any backslash is taken from behind the "=".
std::string_view SceneTrackName(std::string_view sceneLine);

}  // namespace pitboard
