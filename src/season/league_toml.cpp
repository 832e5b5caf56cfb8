// The league file's TOML mapped to the League; every key of docs/league.md is
// spelled in this file once.
#include "season/league_toml.h"

// Both macros must stand before the include to take effect. Without exceptions toml::parse returns
// a result that can hold an error, which ParseLeagueFile tests.
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_WINDOWS_COMPAT 0
#include <toml++/toml.h>

#include <cmath>
#include <functional>
#include <set>

#include "season/points_presets.h"

namespace pitboard {
namespace {

constexpr int64_t MS_PER_SECOND = 1000;

int LineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// Each key of a table and what to do with its value; a key not listed is a mistake.
using KeyHandler = std::function<void(const toml::node&)>;
// The handlers capture the caller's locals by reference, so a rule list must not outlive the
// ReadTable call it is passed to.
struct KeyRule {
  std::string_view key;
  KeyHandler take;
};

// Maps one parsed file to a League. The first error stays in m_error while reading goes on with
// placeholder values, so the handlers needn't check for failure; Read hands out the league only
// when no error was kept. Use a new reader for each file, since m_error is never reset.
class LeagueReader {
 public:
  LeagueFileRead Read(const toml::table& root) {
    League league;
    ReadTable(
        root, "the league file",
        {
            {"name", [&](const toml::node& v) { league.name = Text(v, "name"); }},
            {"title", [&](const toml::node& v) { league.title = Text(v, "title"); }},
            {"points", [&](const toml::node& v) { league.points.places = Points(v); }},
            {"drop_worst",
             [&](const toml::node& v) { league.dropWorst = Whole(v, "drop_worst", 0); }},
            {"classified_only",
             [&](const toml::node& v) {
               league.points.classifiedOnly = Flag(v, "classified_only");
             }},
            {"min_laps_share",
             [&](const toml::node& v) { league.points.minLapsShare = Share(v, "min_laps_share"); }},
            {"crew_points",
             [&](const toml::node& v) { league.points.crewPoints = CrewPointsOf(v); }},
            {"crew_min_laps_share",
             [&](const toml::node& v) {
               league.points.crewMinLapsShare = Share(v, "crew_min_laps_share");
             }},
            {"bonus", [&](const toml::node& v) { Bonus(v, league.points); }},
            {"round",
             [&](const toml::node& v) {
               EachTable(v, "round",
                         [&](const toml::table& t) { league.rounds.push_back(RoundOf(t)); });
             }},
            {"classes",
             [&](const toml::node& v) { league.classes = Lists<ClassRule>(v, "classes"); }},
            {"aliases",
             [&](const toml::node& v) { league.aliases = Lists<AliasRule>(v, "aliases"); }},
            {"teams", [&](const toml::node& v) { league.teams = Lists<TeamRule>(v, "teams"); }},
            {"penalty",
             [&](const toml::node& v) {
               EachTable(v, "penalty",
                         [&](const toml::table& t) { league.penalties.push_back(PenaltyOf(t)); });
             }},
        });
    if (m_error.message.empty()) CheckLeague(league);
    LeagueFileRead read;
    if (m_error.message.empty()) {
      read.league = std::move(league);
    } else {
      read.error = m_error;
    }
    return read;
  }

 private:
  void Fail(int line, std::string message) {
    // Later errors are dropped because they often follow from the first: a round with name = 5
    // fails in Text, which returns an empty name, and the "needs a name" error that comes next
    // must not replace the real cause. An empty message means no error, so each message needs some
    // text.
    if (m_error.message.empty()) m_error = {line, std::move(message)};
  }
  void Fail(const toml::node& node, std::string message) { Fail(LineOf(node), std::move(message)); }

  void ReadTable(const toml::table& table, std::string_view what,
                 std::initializer_list<KeyRule> rules) {
    // toml++ iterates a table in the order of its keys, not of the file, so a handler must not
    // rely on another having run. With several mistakes in a table, the one reported is the first
    // in key order. A key that is absent runs no handler and leaves the field's default, so
    // required fields are checked by the callers.
    for (const auto& [key, value] : table) {
      const KeyRule* rule = nullptr;
      for (const KeyRule& candidate : rules) {
        if (candidate.key == key.str()) rule = &candidate;
      }
      if (!rule) {
        Fail(static_cast<int>(key.source().begin.line),
             "unknown key \"" + std::string(key.str()) + "\" in " + std::string(what));
      } else {
        rule->take(value);
      }
    }
  }

  std::string Text(const toml::node& node, std::string_view key) {
    // value_exact does no conversion, so name = 2024 without quotes is an error and not the text
    // "2024".
    if (const auto text = node.value_exact<std::string>()) return *text;
    Fail(node, std::string(key) + " must be a text in quotes");
    return std::string();
  }

  int Whole(const toml::node& node, std::string_view key, int lowest) {
    const auto number = node.value_exact<int64_t>();
    // The range is checked on the 64-bit value before the cast, which could otherwise change a
    // large number. A float such as 10.0 is refused as well.
    if (number && *number >= lowest && *number <= INT32_MAX) return static_cast<int>(*number);
    Fail(node, std::string(key) + " must be a whole number from " + std::to_string(lowest));
    return 0;
  }

  bool Flag(const toml::node& node, std::string_view key) {
    if (const auto flag = node.value_exact<bool>()) return *flag;
    Fail(node, std::string(key) + " must be true or false");
    return false;
  }

  double Share(const toml::node& node, std::string_view key) {
    // value, unlike value_exact, also takes an integer, so a share may be written as 1 or 0.
    // TOML's nan fails both comparisons and is refused.
    const auto share = node.value<double>();
    if (share && *share >= 0 && *share <= 1) return *share;
    Fail(node, std::string(key) + " must be a number from 0 to 1, such as 0.9");
    return 0;
  }

  CrewPoints CrewPointsOf(const toml::node& node) {
    const auto text = node.value_exact<std::string>();
    if (text && *text == "each") return CrewPoints::Each;
    if (text && *text == "split") return CrewPoints::Split;
    Fail(node, "crew_points must be \"each\" or \"split\"");
    return CrewPoints::Each;
  }

  std::vector<std::string> Texts(const toml::node& node, std::string_view key) {
    std::vector<std::string> texts;
    const toml::array* array = node.as_array();
    if (!array) {
      Fail(node, std::string(key) + " must be a list of texts, such as [\"a\", \"b\"]");
      return texts;
    }
    // An item that isn't a text is reported at its own line. An empty list passes here; a caller
    // that needs entries checks for them, as RoundOf does for logs.
    for (const toml::node& item : *array) texts.push_back(Text(item, key));
    return texts;
  }

  std::vector<int> Points(const toml::node& node) {
    if (const auto preset = node.value_exact<std::string>()) {
      if (std::optional<std::vector<int>> places = PresetPoints(*preset)) return *places;
      Fail(node, "points: no scale named \"" + *preset +
                     "\" (there are \"fia-2010\", \"fia-2003\" and \"fia-1991\")");
      return {};
    }
    std::vector<int> places;
    const toml::array* array = node.as_array();
    // An empty list must be refused here, because ParseLeagueFile takes empty places to mean that
    // the file gave no points and fills in the default scale.
    if (!array || array->empty()) {
      Fail(node,
           "points must name a scale (\"fia-2010\") or list the points of each place, such as [10, "
           "8, 6]");
      return places;
    }
    for (const toml::node& item : *array) places.push_back(Whole(item, "each place's points", 0));
    return places;
  }

  void Bonus(const toml::node& node, PointsRules& points) {
    const toml::table* table = node.as_table();
    if (!table) return Fail(node, "bonus must be a table: [bonus]");
    ReadTable(*table, "[bonus]",
              {
                  {"pole", [&](const toml::node& v) { points.pole = Whole(v, "pole", 0); }},
                  {"fastest_lap",
                   [&](const toml::node& v) { points.fastestLap = Whole(v, "fastest_lap", 0); }},
                  {"lap_led", [&](const toml::node& v) { points.lapLed = Whole(v, "lap_led", 0); }},
              });
  }

  void EachTable(const toml::node& node, std::string_view key,
                 const std::function<void(const toml::table&)>& take) {
    const toml::array* array = node.as_array();
    // A single [round] is a table and not an array, so it ends here too. The check also guarantees
    // that as_table in the loop below returns no null.
    if (!array || !array->is_array_of_tables()) {
      return Fail(node,
                  std::string(key) + " must be written as [[" + std::string(key) + "]] tables");
    }
    for (const toml::node& item : *array) take(*item.as_table());
  }

  // NAME = ["...", "..."] for each entry of a table, in the file's order.
  template <typename Rule>
  std::vector<Rule> Lists(const toml::node& node, std::string_view key) {
    // Rule is filled by position, so it must be an aggregate with the name first and the list of
    // texts second, as ClassRule, AliasRule and TeamRule are.
    std::vector<Rule> rules;
    const toml::table* table = node.as_table();
    if (!table) {
      Fail(node, std::string(key) + " must be a table: [" + std::string(key) + "]");
      return rules;
    }
    std::vector<std::pair<int, Rule>> byLine;
    for (const auto& [name, value] : *table) {
      byLine.push_back({LineOf(value), Rule{std::string(name.str()), Texts(value, name.str())}});
    }
    std::stable_sort(byLine.begin(), byLine.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : byLine) rules.push_back(std::move(entry.second));
    return rules;
  }

  RoundSpec RoundOf(const toml::table& table) {
    RoundSpec round;
    round.line = LineOf(table);
    ReadTable(table, "[[round]]",
              {
                  {"name", [&](const toml::node& v) { round.name = Text(v, "name"); }},
                  {"logs",
                   [&](const toml::node& v) {
                     round.logs = Texts(v, "logs");
                     round.logsLine = LineOf(v);
                   }},
              });
    // An empty text counts as missing. Both errors point at the table, as there may be no key to
    // point at.
    if (round.name.empty()) Fail(round.line, "[[round]] needs a name");
    if (round.logs.empty())
      Fail(round.line, "round \"" + round.name + "\" needs its logs: logs = [\"...\"]");
    return round;
  }

  Penalty PenaltyOf(const toml::table& table) {
    Penalty penalty;
    penalty.line = LineOf(table);
    // Set when a decision key is present, not from the penalty's values, whose defaults can't tell
    // "not given" from "none".
    bool decided = false;
    ReadTable(table, "[[penalty]]",
              {
                  {"round", [&](const toml::node& v) { penalty.round = Text(v, "round"); }},
                  {"session", [&](const toml::node& v) { penalty.session = Text(v, "session"); }},
                  {"driver", [&](const toml::node& v) { penalty.driver = Text(v, "driver"); }},
                  {"seconds",
                   [&](const toml::node& v) {
                     penalty.timeMs = Milliseconds(v);
                     decided = true;
                   }},
                  {"positions",
                   [&](const toml::node& v) {
                     penalty.positions = Whole(v, "positions", 1);
                     decided = true;
                   }},
                  {"dq",
                   [&](const toml::node& v) {
                     penalty.dq = Flag(v, "dq");
                     decided = true;
                   }},
                  {"points",
                   [&](const toml::node& v) {
                     penalty.points = Whole(v, "points", 1);
                     decided = true;
                   }},
                  {"incident",
                   [&](const toml::node& v) { penalty.incident = Whole(v, "incident", 1); }},
                  {"reason", [&](const toml::node& v) { penalty.reason = Text(v, "reason"); }},
              });
    // The order of the pairs decides which missing key is reported when several are.
    for (const auto& [key, value] : {std::pair{"round", &penalty.round},
                                     {"session", &penalty.session},
                                     {"driver", &penalty.driver}}) {
      if (value->empty()) Fail(penalty.line, std::string("[[penalty]] needs its ") + key);
    }
    // An incident alone is enough: the penalty then keeps its zero defaults and records that no
    // further action was taken.
    if (!decided && !penalty.incident) {
      Fail(penalty.line,
           "[[penalty]] needs a decision: seconds, positions, dq or points (or, for no further "
           "action, the incident it answers)");
    }
    return penalty;
  }

  int64_t Milliseconds(const toml::node& node) {
    const auto seconds = node.value<double>();
    // The upper bound keeps the product well inside 64 bits and shuts out infinity. Rounding
    // matters because decimal seconds are rarely exact in binary: 1.005 * 1000 comes to just under
    // 1005, which a plain cast would cut to 1004.
    if (seconds && *seconds > 0 && *seconds < INT32_MAX)
      return std::llround(*seconds * MS_PER_SECOND);
    Fail(node, "seconds must be a number of seconds above 0, such as 10 or 2.5");
    return 0;
  }

  void CheckLeague(const League& league) {
    if (league.name.empty()) Fail(0, "the league needs a name: name = \"...\"");
    if (league.rounds.empty())
      Fail(0, "the league needs its rounds: [[round]] with a name and logs");
    // A penalty refers to its round by name, so two rounds of one name would leave it unclear
    // which is meant. The names are compared exactly, case included, and the error goes to the
    // later round.
    std::set<std::string> names;
    for (const RoundSpec& round : league.rounds) {
      if (!names.insert(round.name).second)
        Fail(round.line, "a second round named \"" + round.name + "\"");
    }
  }

  LeagueFileError m_error;
};

}  // namespace

// Works in three steps: the TOML syntax, then the mapping and checks by LeagueReader, then the
// default points. A syntax error ends it at once with the parser's own line and description.
LeagueFileRead ParseLeagueFile(std::string_view text) {
  toml::parse_result parsed = toml::parse(text);
  if (!parsed) {
    LeagueFileRead read;
    read.error = {static_cast<int>(parsed.error().source().begin.line),
                  std::string(parsed.error().description())};
    return read;
  }
  LeagueFileRead read = LeagueReader().Read(parsed.table());
  // Only a file without a points key gets here with empty places, as Points refuses an empty list.
  // The dereference relies on DEFAULT_POINTS_PRESET being a name PresetPoints knows.
  if (read.league && read.league->points.places.empty()) {
    read.league->points.places = *PresetPoints(DEFAULT_POINTS_PRESET);
  }
  return read;
}

}  // namespace pitboard
