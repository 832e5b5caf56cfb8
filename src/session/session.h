#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pitboard {

// Pitboard's own model of a results file, whatever its format: every session of
// a file, read without fixed limits, and classified the way racing results are
// read. Plain data: what the file says and what the classification makes of it,
// no layout. Texts are UTF-8; times are whole milliseconds; a value the file
// doesn't give is nullopt. Each reader's docs page (docs/json.md for the text
// logs, docs/rfactor_xml.md, docs/server_json.md) says where each field comes from.

enum class SessionKind { Race, Qualifying, Practice, Warmup };

enum class DriverStatus {
  Finished,  // a readable race time (in a race), or took part (any other session)
  Dnf,       // retired: the file says so, or gives no readable race time in a race
  Dq,        // disqualified
};

// One lap of a driver. Lap numbers count from 1.
// Its times are int32 milliseconds (up to 596 hours): a lap takes 32 bytes, and
// a long race holds thousands of them for each driver.
struct LapResult {
  // The lap's time; nullopt for a lap the file gives no readable time for.
  std::optional<int32_t> ms;
  // The elapsed time the file writes with the lap, in milliseconds; nullopt when
  // missing or negative. Its meaning differs between games (when the lap before
  // began, or when this lap began; Session::lapElapsedIsLapStart): the
  // classification works out which from the lap times and gives crossingMs.
  std::optional<int32_t> loggedElapsedMs;
  // When the driver crossed the line at the end of this lap, in milliseconds
  // from the start of the race (the moment lap 1 began); nullopt when neither
  // the lap times nor the file's elapsed times tell. Races only.
  std::optional<int32_t> crossingMs;
  // The driver's place in the race at the end of this lap, among those who
  // crossed the line for this lap; nullopt where crossingMs is. Races only.
  std::optional<int> position;
  // Formats that time sectors give each sector's time, in order; a sector
  // without a time is nullopt. Empty where the file gives no sectors.
  std::vector<std::optional<int32_t>> sectorsMs;
  // Tyre compound as the file names it (front/rear joined when they differ).
  std::optional<std::string> compound;
  // Index into DriverResult::drivers of who drove the lap, where a file says.
  std::optional<int> driver;
  bool pit = false;    // the car came into the pits on this lap
  bool valid = true;   // false: the game voided it (a cut, track limits): no best lap
  // The lap's top speed in tenths of a km/h, where the file gives it (rFactor 2,
  // Le Mans Ultimate); 16 bits keep it in the bytes the flags above leave free.
  std::optional<uint16_t> topSpeedTenthsKmh;
};

// Between the names of a car's drivers in the result's name: "Ann / Bea".
inline constexpr std::string_view CREW_SEPARATOR = " / ";

// More laps than any session runs (24 hours of 20-second laps are 4,320): a
// file's lap count beyond it isn't believed, and the laps it has are counted.
inline constexpr int64_t MAX_SESSION_LAPS = 10000;

// What no real results file exceeds, so that no file can make Pitboard hold or
// write more than a small multiple of itself. Readers keep the first ones, in
// the file's order, and leave out the rest:
// - results (cars) in a session: the largest grids, and public servers'
//   practice sessions that count every rejoin, stay within a few hundred;
inline constexpr std::size_t MAX_SESSION_RESULTS = 1000;
// - drivers of one car: an endurance crew is three or four;
inline constexpr std::size_t MAX_CAR_DRIVERS = 50;
// - laps of one result: MAX_SESSION_LAPS;
// - sessions in a file (practices, qualifyings, warmup, races; a server's
//   history of events);
inline constexpr std::size_t MAX_FILE_SESSIONS = 100;
// - incidents and penalties in a session: a 24-hour race's contacts, merged,
//   stay within a few thousand.
inline constexpr std::size_t MAX_SESSION_INCIDENTS = 10000;

// One of the drivers of a car, for cars that change drivers.
struct CarDriver {
  std::string name;
  int laps = 0;  // laps he drove
};

// What an incident was, as the stewards sort them. Each reader maps its
// format's own codes onto these; a code it doesn't know is Other.
enum class IncidentKind {
  CarContact,     // a touch with another car
  ObjectContact,  // a wall, a barrier, a loose part or another object
  OffTrack,       // all wheels off the track
  LostControl,    // a spin or a slide the game noticed
  Other,
};

// An incident the game reported, after merging its repeated reports.
struct Incident {
  std::optional<int64_t> timeMs;  // from the start of the session
  std::optional<int> lap;         // the lap of `driver` it happened on, from 1
  std::string driver;             // the result's name
  // The other car's result name; nullopt for anything but a car contact.
  std::optional<std::string> other;
  IncidentKind kind = IncidentKind::Other;
  std::optional<int> kindCode;        // the file's own number for the kind (RaceRoom's Type)
  std::optional<std::string> object;  // what the car hit, where the file names it ("Wing")
  std::optional<double> strength;  // the strongest report, in the game's units
  std::optional<int> points;       // incident points the game gave for it (RaceRoom)
  int reports = 1;                 // how many reports were merged into it
};

// A penalty the game or the server gave during the session.
struct SessionPenalty {
  std::optional<int64_t> timeMs;
  std::string driver;  // the result's name
  std::string text;    // what the file says of it
};

// One driver (or car) of a session: what the file says of him, then his
// classification.
struct DriverResult {
  // --- as read
  int slot = 0;                              // the file's number for the car; distinct in a session
  std::string name;                          // the driver's name; a shared car's crew joined
  std::optional<std::string> player;         // the player's account
  std::optional<std::string> vehicle;        // the car as the file names it
  std::optional<std::string> vehicleNumber;  // its race number
  std::optional<std::string> team;
  std::optional<int64_t> qualTimeMs;        // the qualifying time the file gives, when readable
  int laps = 0;                             // laps completed
  std::optional<double> lapDistance;        // metres into the next lap
  std::optional<int64_t> loggedBestLapMs;   // the best lap as the file gives it
  std::optional<std::string> raceTimeText;  // the race time as written ("0:20:59.929", "DNF", "DQ")
  std::optional<int64_t> raceTimeMs;        // the race time when readable; races only
  std::optional<int> reason;                // the game's number for why he retired
  std::optional<int> penalty;               // the game's number for a penalty
  std::optional<std::string> fines;         // the fines as written
  // The race time behind the winner as the file gives it, for a file that gives
  // finishers no race time of their own (iRacing's `interval`); the winner's is 0.
  std::optional<int64_t> gapAsReadMs;
  // --- as read, from formats that give them
  std::optional<std::string> carClass;     // the car's class ("GT3", "LMP2")
  std::optional<std::string> category;     // a cup or category within it (ACC's Pro, Am)
  std::optional<int> pitStops;             // pit stops, as the file counts them
  std::vector<CarDriver> drivers;          // a shared car's drivers, in the order of their first stint
  std::optional<DriverStatus> statusAsRead;  // the file's own finish status, where it gives one
  std::optional<std::string> reasonAsRead;   // its text for a retirement ("Accident")
  std::optional<int> gridAsRead;             // the starting place the file gives
  std::optional<int> cuts;            // track cuts the file counts for the car
  std::optional<int> incidentPoints;  // the game's own incident points (iRacing)
  // Lap 1 first, up to the highest lap the file gives (laps it skips in between
  // have no time). Empty when the file gives the driver no lap at all, which
  // then says nothing about cut laps.
  std::vector<LapResult> lapTimes;

  // --- classification
  int position = 0;  // 1-based, in classification order
  DriverStatus status = DriverStatus::Finished;
  // "Finished"; for a retirement the text of its reason ("Engine failure",
  // "Gearbox failure", ...), else "DNF"; "DQ".
  std::string reasonText;
  std::optional<int64_t> bestLapMs;  // the fastest of lapTimes, else loggedBestLapMs
  std::optional<int> bestLapNumber;  // its lap number (1-based); nullopt without lap times
  // Race: race time behind the winner, for a finisher on the winner's lap.
  // Qualifying and practice: best lap behind the fastest. Nullopt for the leader.
  std::optional<int64_t> gapMs;
  int gapLaps = 0;  // race: laps behind the winner
  // Race: race time behind the car classified just ahead, on the same lap.
  // Qualifying and practice: best lap behind the car just ahead. Nullopt for the leader.
  std::optional<int64_t> intervalMs;
  int intervalLaps = 0;                // race: laps behind the car just ahead
  std::optional<int> classPosition;    // place among the cars of its carClass; nullopt without one
  std::optional<int> grid;             // race: starting place, from the file or the qualifying times
  std::optional<int> positionsGained;  // race: grid - position, where there is a grid
  // Race: laps at whose end he was first; nullopt when the file gives nobody's
  // crossing times (a race without lap times).
  std::optional<int> lapsLed;
};

// One session of a file: a file holds one or more.
struct Session {
  SessionKind kind = SessionKind::Race;
  bool kindFromFileName = false;  // else the content told it
  int number = 1;                 // 1, 2, ... within its kind in its event
  std::string file;               // the file's path as given (UTF-8)
  int indexInFile = 1;            // 1 for a file's first session, 2 for the next...
  int eventInFile = 1;            // files of many events (a server's history): 1, 2, ...
  // What the file says of all its sessions, or of this one.
  std::optional<std::string> game;      // the game that wrote the file
  std::optional<std::string> version;   // the game's version
  std::optional<std::string> dateText;  // the date as written
  std::optional<std::string> isoDate;   // "2010-09-20T22:37:09" (or "2010-09-20"), when a real date
  std::optional<std::string> track;     // "Track (Layout)" where the file names a layout
  std::optional<double> trackLength;    // metres
  std::optional<int> raceMode;          // the game's mode, not the session's kind
  // True where the format says that each lap's loggedElapsedMs is when that lap
  // began; else the classification works out from the lap times which of the
  // readings of ElapsedColumn the elapsed times bear out.
  bool lapElapsedIsLapStart = false;
  // In classification order.
  std::vector<DriverResult> results;
  // In the order they happened; empty where the file reports none.
  std::vector<Incident> incidents;
  std::vector<SessionPenalty> penalties;
};

// One event: a race weekend's sessions (one folder, one day, one track), or the
// sessions of one file. Sessions in the order they were run.
struct Event {
  std::optional<std::string> game;
  std::optional<std::string> track;
  std::optional<std::string> dateText;  // the first session's date as written
  std::optional<std::string> isoDate;   // "2010-09-20", when readable
  std::vector<Session> sessions;
};

}  // namespace pitboard
