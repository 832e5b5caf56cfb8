/*
 * Holds the table of results formats and matches file names with a format's endings. A row ties
 * the texts for messages and help to the functions that recognize, read and check a file, so
 * callers can loop over ResultsReaders without knowing the formats. The order of the rows matters:
 * sniffs are asked from the top, and where rows share an ending, as the ".json" ones do, a file no
 * sniff takes falls to the first of them.
 */
#include "formats/readers.h"

#include <cctype>

#include "formats/acc_client/acc_client_reader.h"
#include "formats/client_json/client_json_reader.h"
#include "formats/gtr_text/gtr_text_reader.h"
#include "formats/iracing/iracing_reader.h"
#include "formats/json_kit/json_file.h"
#include "formats/rfactor_xml/rfactor_xml_reader.h"
#include "formats/second_monitor/second_monitor_reader.h"
#include "formats/server_json/server_json_reader.h"
#include "formats/sms_stats/sms_stats_reader.h"

namespace pitboard {
namespace {

// One row a format.
constexpr ResultsReader READERS[] = {
    {"the GTR family's text logs", "text logs",
     "GTR, GT Legends, GTR 2, GTR Evolution, RACE 07, early RaceRoom", ".txt", IsGtrText,
     ReadGtrText, EndsAsWholeLog, true},
    {"the XML results of rFactor, rFactor 2, Automobilista and Le Mans Ultimate", "XML results",
     "rFactor, rFactor 2, Automobilista, Le Mans Ultimate", ".xml", IsRfactorXml, ReadRfactorXml,
     IsCompleteRfactorXml},
    {"the JSON results of Assetto Corsa Competizione, Assetto Corsa and RaceRoom servers",
     "servers' JSON results", "Assetto Corsa Competizione, Assetto Corsa, RaceRoom", ".json",
     IsServerJson, ReadServerJson, IsWholeJson},
    {"iRacing's JSON results", "JSON results", "iRacing", ".json", IsIracingJson, ReadIracingJson,
     IsWholeJson},
    {"Assetto Corsa's own JSON results (race_out.json)",
     "race_out.json, the game's own JSON results", "Assetto Corsa", ".json", IsClientJson,
     ReadClientJson, IsWholeJson},
    {"Assetto Corsa Competizione's own JSON results", "the game's own JSON results",
     "Assetto Corsa Competizione", ".json", IsAccClientJson, ReadAccClientJson, IsWholeJson},
    {"Second Monitor's JSON exports", "Second Monitor's JSON exports",
     "Automobilista 2 (Second Monitor)", ".json", IsSecondMonitorJson, ReadSecondMonitorJson,
     IsWholeJson},
    {"the stats files of Project CARS, Project CARS 2 and Automobilista 2 servers",
     "servers' stats files", "Project CARS, Project CARS 2, Automobilista 2", ".json", IsSmsStats,
     ReadSmsStats, IsWholeSmsStats},
};

// True when `file` ends in `ending`, in any case.
bool EndsIn(std::string_view file, std::string_view ending) {
  // An empty ending would match every name, and a name shorter than the ending would make the
  // subtraction below wrap.
  if (ending.empty() || file.size() < ending.size()) return false;
  file.remove_prefix(file.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i) {
    // The casts are needed because std::tolower is undefined for negative values, which bytes of
    // UTF-8 above 127 are where char is signed.
    if (std::tolower(static_cast<unsigned char>(file[i])) !=
        std::tolower(static_cast<unsigned char>(ending[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The table lasts as long as the program, so the span, and pointers to its rows, stay valid.
std::span<const ResultsReader> ResultsReaders() { return READERS; }

bool HasEndingOf(const ResultsReader& reader, std::string_view file) {
  std::string_view endings = reader.endings;
  while (!endings.empty()) {
    const std::size_t blank = endings.find(' ');
    // For endings ".txt .log" the blank is at 4: ".txt" is tried, five characters are dropped and
    // ".log" is left. No blank is found then, and substr with npos takes all the rest.
    if (EndsIn(file, endings.substr(0, blank))) return true;
    // Must stop here after the last ending: npos + 1 wraps to 0, so nothing would be removed and
    // the loop would never end.
    if (blank == std::string_view::npos) break;
    endings.remove_prefix(blank + 1);
  }
  return false;
}

}  // namespace pitboard
