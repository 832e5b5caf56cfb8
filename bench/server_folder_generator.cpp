/*
 * Fills a folder with result files of several racing games by taking six example files in turn and
 * writing copies with other drivers and times. For each copy a fresh Cast decides who stands in
 * for each driver named in the example. XML is then changed by text replacement, RACE 07 logs line
 * by line, and JSON by a walk over the parsed tree. All casts draw from one shared random
 * generator, so the people in a file depend on the files made before it, and the order of the loop
 * is part of the result.
 */
#include "server_folder_generator.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "log_generator.h"

namespace pitboard {
namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t FIRST_FILE_TIME = 1609459200;  // 2021-01-01 00:00:00 UTC
// With six templates in turn, files of the same kind lie two hours apart, so even a name that
// stops at the minute, as AC's does, stays unique.
constexpr int64_t SECONDS_BETWEEN_FILES = 20 * 60;
constexpr int REGULARS_PER_TEN = 6;  // of ten places of a field, those a regular takes
constexpr uint64_t FIRST_STEAM_ID = 76561198000000000ULL;
// Letters outside ASCII are spelled as UTF-8 bytes, so the names don't depend on how the compiler
// reads the source.
constexpr std::array<std::string_view, 40> FIRST_NAMES = {
    "Anna",  "Bert",  "Carl",          "Dora",  "Emil",  "Fritz",  "Greta", "J\xC3\xBCrgen",
    "Ines",  "Jonas", "Kai",           "Lena",  "Mads",  "Nina",   "Olle",  "Pia",
    "Quinn", "Rosa",  "Sven",          "Tove",  "Ulf",   "Vera",   "Wim",   "Xena",
    "Yann",  "Zoe",   "\xC5\x81ukasz", "Marta", "Pablo", "Chiara", "Hiro",  "Ayla",
    "Omar",  "Ruth",  "Tomas",         "Elif",  "Nils",  "Ivo",    "Sofia", "Matteo"};
// One name is split into two literals because a hex escape swallows all hex digits that follow,
// and the "a" after \xAD is one.
constexpr std::array<std::string_view, 50> LAST_NAMES = {"Berg",
                                                         "Dunn",
                                                         "Falk",
                                                         "Hagen",
                                                         "Ivarsson",
                                                         "Jansen",
                                                         "Krause",
                                                         "Lund",
                                                         "Meyer",
                                                         "Nyberg",
                                                         "Olsen",
                                                         "Petit",
                                                         "Quist",
                                                         "Rossi",
                                                         "Sato",
                                                         "Tanaka",
                                                         "Ueda",
                                                         "Vogel",
                                                         "Weber",
                                                         "Young",
                                                         "Zeller",
                                                         "Abbott",
                                                         "Brandt",
                                                         "Costa",
                                                         "D\xC3\xAD"
                                                         "az",
                                                         "Eriksen",
                                                         "Fischer",
                                                         "Garcia",
                                                         "Horvat",
                                                         "Ilic",
                                                         "Jovanovic",
                                                         "Kowalski",
                                                         "Lopez",
                                                         "Moreau",
                                                         "Novak",
                                                         "Ortiz",
                                                         "Popov",
                                                         "Quinn",
                                                         "Ruiz",
                                                         "Silva",
                                                         "Torres",
                                                         "Urban",
                                                         "Varga",
                                                         "Wolf",
                                                         "Xu",
                                                         "Yilmaz",
                                                         "Zima",
                                                         "Amato",
                                                         "Bianchi",
                                                         "Conti"};

struct Person {
  std::string first;
  std::string last;
  std::string Name() const { return first + " " + last; }
};

// Turns a number into a person, the same one each time, so nobody has to be stored. First names
// run fastest: 0 is Anna Berg, 41 is Bert Dunn. After 40 * 50 = 2000 people the names start over
// with a number added, so 2000 is Anna Berg 2.
Person PersonOf(int index) {
  const std::size_t i = static_cast<std::size_t>(index);
  Person person{std::string(FIRST_NAMES[i % FIRST_NAMES.size()]),
                std::string(LAST_NAMES[(i / FIRST_NAMES.size()) % LAST_NAMES.size()])};
  const std::size_t round = i / (FIRST_NAMES.size() * LAST_NAMES.size());
  if (round > 0) person.last += " " + std::to_string(round + 1);
  return person;
}

std::string SteamId(int person) {
  return std::to_string(FIRST_STEAM_ID + static_cast<uint64_t>(person));
}

// Who raced in one file: each of the template's drivers (by his name there)
// becomes someone drawn from the people of its game, no one twice. Person p
// plays the game of template p % `games`: an account of one game is no
// account of another, so that the site's drivers are the people.
class Cast {
 public:
  // Each game owns an equal share of the people. The generator is held by reference: it must
  // outlive the cast, and its draws carry on from file to file.
  Cast(Numbers& numbers, int people, int games, int game)
      : m_numbers(numbers), m_share(people / games), m_games(games), m_game(game) {}

  int PersonFor(const std::string& oldName) {
    const auto known = m_cast.find(oldName);
    if (known != m_cast.end()) return known->second;
    // The first tenth of the share are the regulars. With 6000 people and 6 games the share is
    // 1000 and the regulars are 100; a share under 10 would leave none to draw from.
    const uint32_t regulars = static_cast<uint32_t>(m_share / 10);
    int person = 0;
    // Draws again until someone not yet in this file turns up, so the share must hold at least as
    // many people as the file has different names, or the loop can't end. The second kind of draw
    // covers the whole share, regulars included.
    do {
      const bool regular = static_cast<int>(m_numbers.Below(10)) < REGULARS_PER_TEN;
      const uint32_t drawn =
          regular ? m_numbers.Below(regulars) : m_numbers.Below(static_cast<uint32_t>(m_share));
      // Interleaves the games: game 2 of 6 with draw 5 gives 2 + 6 * 5 = 32, and 32 % 6 is 2
      // again. The result stays below the number of people.
      person = m_game + m_games * static_cast<int>(drawn);
    } while (!m_taken.insert(person).second);
    m_cast.emplace(oldName, person);
    return person;
  }

 private:
  Numbers& m_numbers;
  int m_share;
  int m_games;
  int m_game;
  std::map<std::string, int> m_cast;
  std::set<int> m_taken;
};

// Works in UTC, so the output doesn't change with the machine's time zone. The text must fit 64
// bytes with its terminator, since strftime leaves the buffer undefined otherwise.
std::string Formatted(int64_t seconds, const char* format) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm civil{};
  gmtime_r(&time, &civil);
  std::array<char, 64> text{};
  std::strftime(text.data(), text.size(), format, &civil);
  return text.data();
}

// AC names its files by a date without leading zeros: 2019_2_15_21_16_RACE.json.
std::string AcFileName(int64_t seconds) {
  // Put together by hand because strftime's standard fields pad with zeros. 2400 seconds after the
  // first file's time gives 2021_1_1_0_40_RACE.json.
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm civil{};
  gmtime_r(&time, &civil);
  return std::to_string(civil.tm_year + 1900) + "_" + std::to_string(civil.tm_mon + 1) + "_" +
         std::to_string(civil.tm_mday) + "_" + std::to_string(civil.tm_hour) + "_" +
         std::to_string(civil.tm_min) + "_RACE.json";
}

// Every `from` of `text` becomes `to`, longest first, in one pass.
std::string ReplaceAll(const std::string& text,
                       const std::vector<std::pair<std::string, std::string>>& swaps) {
  std::string out;
  out.reserve(text.size());
  // What has been put in is not searched again, so a new name that equals another driver's old
  // name isn't swapped a second time. The first match in the list wins; the order is up to the
  // caller.
  for (std::size_t at = 0; at < text.size();) {
    bool swapped = false;
    for (const auto& [from, to] : swaps) {
      // An empty `from` would match everywhere without moving on, and the loop would never end.
      if (!from.empty() && text.compare(at, from.size(), from) == 0) {
        out += to;
        at += from.size();
        swapped = true;
        break;
      }
    }
    if (!swapped) out.push_back(text[at++]);
  }
  return out;
}

// The text between each `open` and the `close` after it.
std::vector<std::string> Between(const std::string& text, std::string_view open,
                                 std::string_view close) {
  std::vector<std::string> found;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    at += open.size();
    const std::size_t end = text.find(close, at);
    // An `open` without a `close` ends the search; what was found before it is kept.
    if (end == std::string::npos) break;
    found.push_back(text.substr(at, end - at));
  }
  return found;
}

// An rFactor XML file: its drivers' names everywhere (the stream's events name
// them too), its dates, its times.
std::string RewriteXml(const std::string& file, int64_t when, Cast& cast) {
  std::vector<std::pair<std::string, std::string>> swaps;
  for (const std::string& name : Between(file, "<Name>", "</Name>")) {
    if (name.empty()) continue;
    // A name listed several times gives the same swap each time, as the cast remembers it. The new
    // names consist of letters, digits and spaces, so they need no XML escaping.
    swaps.emplace_back(name, PersonOf(cast.PersonFor(name)).Name());
  }
  for (const std::string& old : Between(file, "<TimeString>", "</TimeString>")) {
    // The tag is part of the search text so that the same digits elsewhere stay as they are, and
    // the closing "<" makes sure the whole value matches, not just its beginning.
    swaps.emplace_back("<TimeString>" + old + "<",
                       "<TimeString>" + Formatted(when, "%Y/%m/%d %H:%M:%S") + "<");
  }
  for (const std::string& old : Between(file, "<DateTime>", "</DateTime>")) {
    swaps.emplace_back("<DateTime>" + old + "<", "<DateTime>" + std::to_string(when) + "<");
  }
  // Longer texts go first, because ReplaceAll takes the first that fits: otherwise a name that
  // begins with another driver's full name would be replaced only in part.
  std::stable_sort(swaps.begin(), swaps.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return ReplaceAll(file, swaps);
}

// A RACE 07 log: each slot's driver, Steam account and id, and the date.
std::string RewriteRace07(const std::string& file, int64_t when, Cast& cast) {
  std::istringstream lines(file);
  std::string out;
  std::string line;
  // Carried from a Driver= line to the account lines below it, so Driver= has to come first in
  // each slot.
  int person = 0;
  while (std::getline(lines, line)) {
    // getline leaves the carriage return on the line. It is taken off so that it doesn't become
    // part of the name the cast looks up, and put back when the line is written.
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.pop_back();
    if (line.rfind("Driver=", 0) == 0) {
      person = cast.PersonFor(line.substr(7));
      line = "Driver=" + PersonOf(person).Name();
    } else if (line.rfind("SteamUser=", 0) == 0) {
      line = "SteamUser=racer" + std::to_string(person);
    } else if (line.rfind("SteamId=", 0) == 0) {
      line = "SteamId=" + std::to_string(40000000 + person);
    } else if (line.rfind("TimeString=", 0) == 0) {
      line = "TimeString=" + Formatted(when, "%Y/%m/%d %H:%M:%S");
    }
    out += line;
    out += cr ? "\r\n" : "\n";
  }
  return out;
}

// The name a JSON object of the servers' files gives a driver, or "".
std::string OldName(const Json& object) {
  // Both parts empty give " " rather than "", which is why RecastJson tests for both. A part that
  // isn't a string makes get throw, and WriteServerFolder catches that.
  if (object.contains("firstName") && object.contains("lastName")) {
    return object["firstName"].get<std::string>() + " " + object["lastName"].get<std::string>();
  }
  for (const char* key : {"Name", "DriverName", "FullName"}) {
    if (object.contains(key) && object[key].is_string()) return object[key].get<std::string>();
  }
  return {};
}

// Every object that names a driver gets the cast's person: his name, his
// account, his ids, in the keys the servers use.
void RecastJson(Json& value, Cast& cast) {
  if (value.is_array()) {
    for (Json& item : value) RecastJson(item, cast);
    return;
  }
  if (!value.is_object()) return;
  // Read before any field is overwritten, since the old name is the key to the cast. An object
  // counts as a driver by its keys alone.
  const std::string old = OldName(value);
  if (!old.empty() && old != " ") {
    const int index = cast.PersonFor(old);
    const Person person = PersonOf(index);
    for (auto& [key, field] : value.items()) {
      if (key == "Name" || key == "DriverName" || key == "FullName") field = person.Name();
      if (key == "firstName") field = person.first;
      if (key == "lastName") field = person.last;
      // Counts bytes, not letters: D\xC3\xADaz gives the D and the whole two-byte letter. A last
      // name cut in the middle of a letter would make dump throw on invalid UTF-8.
      if (key == "shortName") field = person.last.substr(0, 3);
      if (key == "playerId") field = "S" + SteamId(index);
      // An empty id stays empty, so an entry without an account doesn't gain one.
      if ((key == "Guid" || key == "DriverGuid") && field.is_string() &&
          !field.get<std::string>().empty()) {
        field = SteamId(index);
      }
      if (key == "GuidsList") field = Json::array({SteamId(index)});
      if (key == "UserId") field = 100000 + index;
      if (key == "Username") field = "racer" + std::to_string(index);
    }
  }
  // Goes on into the fields even when the object itself named a driver, as drivers may be nested
  // further down.
  for (auto& [key, field] : value.items()) RecastJson(field, cast);
}

std::string Utf16ToUtf8(std::string_view bytes) {
  std::string out;
  // Skips the byte order mark if there is one. The bytes are read low byte first either way, and
  // an odd byte at the end is dropped.
  std::size_t at = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE' ? 2 : 0;
  for (; at + 1 < bytes.size(); at += 2) {
    char32_t unit =
        static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    if (unit >= 0xD800 && unit < 0xDC00 && at + 3 < bytes.size()) {
      const char32_t low = static_cast<unsigned char>(bytes[at + 2]) |
                           static_cast<unsigned char>(bytes[at + 3]) << 8;
      // Joins a surrogate pair into one code point: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. The extra step of 2 skips the second half, which the loop's own step wouldn't.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      at += 2;
    }
    if (unit < 0x80) {
      out.push_back(static_cast<char>(unit));
    } else if (unit < 0x800) {
      // The lead byte holds the top bits and each following byte six more: 0x141 becomes C5 81.
      out.push_back(static_cast<char>(0xC0 | unit >> 6));
      out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    } else if (unit < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | unit >> 12));
      out.push_back(static_cast<char>(0x80 | (unit >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | unit >> 18));
      out.push_back(static_cast<char>(0x80 | (unit >> 12 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (unit >> 6 & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
    }
  }
  return out;
}

// Writes the low byte first. The unit must fit 16 bits, so larger code points have to be split
// into two units beforehand.
void PutUnit(std::string& out, char32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

std::string Utf8ToUtf16LeWithMark(std::string_view text) {
  std::string out = "\xFF\xFE";
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 following bytes. C3
    // BC gives 3, then 3 << 6 | 0x3C = 0xFC.
    char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && at + k < text.size(); ++k) {
      point = point << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    if (point >= 0x10000) {
      PutUnit(out, 0xD800 + ((point - 0x10000) >> 10));
      PutUnit(out, 0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      PutUnit(out, point);
    }
  }
  return out;
}

enum class Shape { Xml, Race07, Acc, Ac, RaceRoom };

struct Template {
  const char* path;  // under examples/reallogs
  Shape shape;
};

// The position in this list is the game number that Cast uses, so adding, removing or moving an
// entry changes who appears in the files.
constexpr std::array<Template, 6> TEMPLATES = {{
    {"rfactor/rfactor2/race_with_penalties.xml", Shape::Xml},
    {"serverjson/acc/191003_235558_R.json", Shape::Acc},
    {"serverjson/ac/2019_2_15_21_16_RACE.json", Shape::Ac},
    {"serverjson/raceroom/log.with.incidents.json", Shape::RaceRoom},
    {"rfactor/rfactor1/race.xml", Shape::Xml},
    {"race07/1h-Racer_2010_09_20_22_37_09_Race1.txt", Shape::Race07},
}};

struct Made {
  std::string name;
  std::string bytes;
};

// Makes name and content from the same time. For ACC and AC the time goes into the name only;
// `serial` is used only for XML names, such as 2021_01_01_01_20_00-4R1.xml.
Made MakeFile(const Template& from, const std::string& bytes, int64_t when, int serial,
              Cast& cast) {
  switch (from.shape) {
    case Shape::Xml:
      return {Formatted(when, "%Y_%m_%d_%H_%M_%S-") + std::to_string(serial) + "R1.xml",
              RewriteXml(bytes, when, cast)};
    case Shape::Race07:
      return {Formatted(when, "Public_%Y_%m_%d_%H_%M_%S_Race1.txt"),
              RewriteRace07(bytes, when, cast)};
    case Shape::Acc: {
      // The parser needs UTF-8 while the file is UTF-16, so the text is converted on the way in
      // and back on the way out. Json is the ordered kind, so the keys keep the order of the
      // example.
      Json document = Json::parse(Utf16ToUtf8(bytes));
      RecastJson(document, cast);
      return {Formatted(when, "%y%m%d_%H%M%S_R.json"),
              Utf8ToUtf16LeWithMark(document.dump(4) + "\n")};
    }
    case Shape::Ac: {
      Json document = Json::parse(bytes);
      RecastJson(document, cast);
      return {AcFileName(when), document.dump(1, '\t') + "\n"};
    }
    case Shape::RaceRoom: {
      Json document = Json::parse(bytes);
      RecastJson(document, cast);
      // Milliseconds since 1970: the fourth file, an hour after the first, gets
      // /Date(1609462800000)/.
      document["Time"] = "/Date(" + std::to_string(when * 1000) + ")/";
      return {Formatted(when, "raceroom_%Y%m%d_%H%M%S.json"), document.dump() + "\n"};
    }
  }
  return {};
}

}  // namespace

std::string WriteServerFolder(const std::string& examples, const std::string& folder, int files,
                              int drivers, std::string& problem) {
  // All templates are read before anything is written, so an unreadable or empty one stops the run
  // with the folder still untouched.
  std::vector<std::string> templates;
  for (const Template& from : TEMPLATES) {
    std::ifstream in(examples + "/" + from.path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || bytes.str().empty()) {
      problem = "can't read " + examples + "/" + from.path;
      return {};
    }
    templates.push_back(bytes.str());
  }
  Numbers numbers(30);
  std::string last;
  for (int k = 0; k < files; ++k) {
    const std::size_t t = static_cast<std::size_t>(k) % TEMPLATES.size();
    // A new cast for each file: no one appears twice within a file, but the same people, regulars
    // above all, come back in later ones.
    Cast cast(numbers, drivers, static_cast<int>(TEMPLATES.size()), static_cast<int>(t));
    const int64_t when = FIRST_FILE_TIME + k * SECONDS_BETWEEN_FILES;
    Made made;
    try {
      made = MakeFile(TEMPLATES[t], templates[t], when, k, cast);
    } catch (const Json::exception& error) {
      problem = std::string(TEMPLATES[t].path) + ": " + error.what();
      return {};
    }
    std::ofstream out(folder + "/" + made.name, std::ios::binary);
    out.write(made.bytes.data(), static_cast<std::streamsize>(made.bytes.size()));
    // Flushing here brings out a failed open as well as a failed write. The folder must already
    // exist, as ofstream doesn't create it.
    if (!out.flush()) {
      problem = "can't write " + folder + "/" + made.name;
      return {};
    }
    last = made.name;
  }
  // The name of the last file made. It is also empty when `files` is 0, and `problem` is then left
  // as it was, so a caller who passes 0 can't tell failure by the empty name alone.
  return last;
}

}  // namespace pitboard
