#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/kit/crew.h"
#include "formats/rfactor_xml/game_name.h"
#include "formats/rfactor_xml/stream_cars.h"
#include "session/session.h"
#include "text/code_page.h"

namespace pitboard {

// An <rFactorXML> results file as read, before the parts that need the whole
// session are worked out (a shared car's drivers, the stream's cars, the game,
// the classification).

// What the header of <RaceResults> gives every session of the file.
struct FileHeader {
  std::optional<std::string> timeString;
  std::optional<std::string> trackVenue;
  std::optional<std::string> trackCourse;
  std::optional<std::string> trackEvent;
  std::optional<double> trackLength;
  std::optional<std::string> gameVersion;
  std::optional<std::string> mod;
  std::optional<std::string> trackData;
  bool serverScored = false;  // some <Driver> of any session has a <ServerScored>
};

// One session element with its drivers: each <Driver> block one result, in the
// file's order.
struct SessionRead {
  Session session;  // kind, dateText and results as read
  // For each result: its <Swap> stints, and the number of each of its laps.
  std::vector<std::vector<CrewStint>> stints;
  std::vector<std::vector<int>> lapNumbers;
  StreamRead stream;
};

struct DocumentRead {
  bool found = false;  // a <RaceResults> element was there
  FileHeader header;
  // Every session element with a driver, up to MAX_FILE_SESSIONS; in each, up
  // to MAX_SESSION_RESULTS drivers of up to MAX_SESSION_LAPS laps.
  std::vector<SessionRead> sessions;
};

// Reads the document in `bytes`, however messy (see XmlPull), its texts
// decoded as DecodeXmlText does with `fallback`.
DocumentRead ReadRfactorDocument(std::string_view bytes, const CodePage& fallback);

// The kind of a session element by its name: Practice1..Practice4 and TestDay
// practice, Qualify (and Qualify2...) qualifying, Warmup, Race (and Race2...);
// nullopt for any other element.
std::optional<SessionKind> SessionKindOf(std::string_view element);

}  // namespace pitboard
