#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "season/driver_identity.h"
#include "session/session.h"

namespace pitboard {

// What a results site knows of its drivers across every session it holds:
// each driver's results, one small row a session, never his laps, so that a
// site of thousands of files keeps only a few hundred bytes a result.

// Where a session stands in the site.
struct BookSession {
  std::string page;    // its page's file name
  std::string event;   // its event's title ("Round 3", a folder's name)
  std::string name;    // "Race 1", "Qualifying"
  std::string season;  // the league's title in a league site; the year in a folder site
  SessionKind kind = SessionKind::Race;
  std::string game;
  std::string track;
  std::string date;             // isoDate, else the date as written; "" when none
  std::vector<uint32_t> field;  // its drivers, in classification order
  bool gridGiven = false;       // races: some driver has a grid place
  uint32_t firstStart = 0;  // its results are DriverBook::starts from here, field's size of them
};

// One driver's result in one session.
struct BookStart {
  uint32_t session = 0;
  uint32_t driver = 0;
  int place = 0;  // in classification order, from 1: the session page's "#driver-N"
  std::optional<int> classPlace;
  std::optional<int> grid;
  DriverStatus status = DriverStatus::Finished;
  int laps = 0;
  std::optional<int64_t> bestLapMs;  // his fastest valid lap
  int incidents = 0;                 // the incidents the file reports him in
  int lapsLed = 0;
  bool fastestLap = false;  // the session's fastest lap
  bool pole = false;        // races: grid 1, or first in the event's qualifying without a grid
  std::string vehicle;
  std::string carClass;  // the file's class; "" when none
  std::string nameAsRaced;
};

struct BookDriver {
  std::string key;                 // DriverIdentity::KeyOf
  std::string stem;                // DriverFileStem of the key, made distinct
  std::string name;                // the league's name for him, else the name of his latest session
  std::vector<std::string> names;  // every name he raced as, in the order first met
  std::vector<uint32_t> starts;    // into DriverBook::starts, in the order added
  std::string latestDate;          // of the session that gave `name`
};

// Counts over a driver's races (qualifying and practice count nothing here).
struct CareerTotals {
  int starts = 0;
  int wins = 0;     // first place overall
  int podiums = 0;  // first to third overall
  int poles = 0;
  int fastestLaps = 0;
  int lapsLed = 0;
  int finishes = 0;     // took the flag
  int retirements = 0;  // did not finish (a disqualification is neither)
  int incidents = 0;
  int64_t placeSum = 0;  // for the average finish
  int64_t gridSum = 0;
  int grids = 0;  // races with a grid place

  std::optional<double> AverageFinish() const;
  std::optional<double> AverageGrid() const;
  std::optional<double> IncidentsPerRace() const;
};

// One rival: how often the two raced together and he finished ahead.
struct Rival {
  uint32_t driver = 0;
  int races = 0;
  int ahead = 0;  // races the rival finished ahead of the driver
};

class DriverBook {
 public:
  explicit DriverBook(DriverIdentity identity) : m_identity(std::move(identity)) {}

  // Adds the results of `session`; returns its index among the book's sessions.
  uint32_t AddSession(const Session& session);
  // Where the session `index` stands in the site: its page, its event's title,
  // its name there and its season.
  void PlaceSession(uint32_t index, std::string page, std::string event, std::string name,
                    std::string season);
  // Gives the pole of each race of one event without a grid to the first of
  // the event's latest qualifying run before it; `sessions` in the order run.
  void GiveEventPoles(const std::vector<uint32_t>& sessions);

  // Gives each driver his distinct file stem and his name; call once all is added.
  void Finish();

  const std::vector<BookDriver>& drivers() const { return m_drivers; }
  const std::vector<BookSession>& sessions() const { return m_sessions; }
  const std::vector<BookStart>& starts() const { return m_starts; }

  // Every driver, by name (ASCII case ignored), then by file stem.
  std::vector<uint32_t> DriversByName() const;
  // The totals of `driver`'s races; of one season when `season` is given.
  CareerTotals TotalsOf(uint32_t driver, const std::optional<std::string>& season = {}) const;
  // The seasons `driver` raced in, in the order of their first session's date.
  std::vector<std::string> SeasonsOf(uint32_t driver) const;
  // The drivers he shared most races with, most first (then by name), at most `count`.
  std::vector<Rival> RivalsOf(uint32_t driver, std::size_t count) const;
  // `driver`'s starts, newest first.
  std::vector<uint32_t> StartsNewestFirst(uint32_t driver) const;
  // The driver of a result of a session added, by its place in the session.
  std::optional<uint32_t> DriverAt(uint32_t session, int place) const;

 private:
  uint32_t DriverOf(const DriverResult& result, const std::string& date);

  DriverIdentity m_identity;
  std::vector<BookDriver> m_drivers;
  std::unordered_map<std::string, uint32_t> m_byKey;
  std::vector<BookSession> m_sessions;
  std::vector<BookStart> m_starts;
};

// The file name of `driver`'s page: "driver-STEM.html".
std::string DriverPageFile(const BookDriver& driver);

// The link to `start`'s result on its session's page: "PAGE#driver-N".
std::string ResultLink(const DriverBook& book, const BookStart& start);

// True when `a` was run before `b`, by their dates; undated sessions last.
bool SessionBefore(const BookSession& a, const BookSession& b);

}  // namespace pitboard
