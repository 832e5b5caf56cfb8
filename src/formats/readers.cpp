#include "formats/readers.h"

#include "formats/gtr_text/gtr_text_reader.h"
#include "formats/rfactor_xml/rfactor_xml_reader.h"
#include "formats/server_json/server_json_reader.h"
#include "formats/sms_stats/sms_stats_reader.h"

namespace pitboard {
namespace {

// One line a format.
constexpr ResultsReader READERS[] = {
    {"the GTR family's text logs", ".txt", IsGtrText, ReadGtrText, EndsAsWholeLog},
    {"the XML results of rFactor, rFactor 2, Automobilista and Le Mans Ultimate", ".xml",
     IsRfactorXml, ReadRfactorXml, IsCompleteRfactorXml},
    {"the JSON results of Assetto Corsa Competizione, Assetto Corsa and RaceRoom servers", ".json",
     IsServerJson, ReadServerJson, IsWholeServerJson},
    {"the stats files of Project CARS, Project CARS 2 and Automobilista 2 servers", ".json",
     IsSmsStats, ReadSmsStats, IsWholeSmsStats},
};

}  // namespace

std::span<const ResultsReader> ResultsReaders() { return READERS; }

}  // namespace pitboard
