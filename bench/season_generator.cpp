/*
 * Builds a whole racing season in memory as RACE 07 text logs plus a league.toml, and writes
 * nothing to disk itself. One list of drivers is made first and kept for the season; each round
 * picks its field from it by pointer, and each session of the round is written out from that
 * field. Random numbers come from a generator seeded by round and session, so a session's log
 * doesn't depend on the logs written before it. The league file is built last, because it needs
 * the folder name of every round.
 */
#include "season_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string_view>

#include "log_generator.h"

namespace pitboard {
namespace {

constexpr std::array<std::string_view, 12> FIRST_NAMES = {"Lena",   "Marco",  "Jan",   "Tomas",
                                                          "Ingrid", "Pieter", "Sofia", "Kenji",
                                                          "Ewa",    "Luca",   "Maja",  "Oskar"};
constexpr std::array<std::string_view, 8> LAST_NAMES = {"Holm",   "Rossi", "Berg",  "Novak",
                                                        "Visser", "Sato",  "Nowak", "Lindqvist"};
struct Car {
  std::string_view vehicle;
  int paceMs;  // slower than the fastest car over a lap
};
// MakeDrivers picks from this table by position: 0 to 2 form one class, 3 and 4 the other. The
// patterns in LeagueFile begin as these names do, so a renamed or moved car has to be followed up
// in both places.
constexpr std::array<Car, 5> CARS = {{{"BMW 320si E90 2007", 0},
                                      {"SEAT Leon 2007", 150},
                                      {"Chevrolet Lacetti 2007", 300},
                                      {"Mini Cooper S 2007", 4200},
                                      {"Alfa Romeo 147 2007", 4500}}};
struct Track {
  std::string_view name;
  std::string_view scene;
  double length;
  int lapMs;
};
constexpr std::array<Track, 6> TRACKS = {{
    {"Anderstorp", "Anderstorp\\Anderstorp", 4025.137, 88000},
    {"Brands Hatch", "Brands_Hatch\\Brands_Indy", 1944.0, 50500},
    {"Monza", "Monza\\Monza_2007", 5793.0, 112000},
    {"Oschersleben", "Oschersleben\\Oschersleben", 3696.0, 94000},
    {"Valencia", "Valencia\\Valencia_National", 3140.0, 86500},
    {"Pau", "Pau\\Pau_2007", 2760.0, 78500},
}};
constexpr int DNF_REASONS[] = {1, 2, 5, 6};

struct Driver {
  std::string name;
  std::string account;
  // Points into CARS, which lives as long as the program, so it stays valid when a Driver is
  // copied or moved.
  const Car* car;
  std::string team;
  int skillMs;  // slower than the best driver over a lap
};

std::vector<Driver> MakeDrivers(int count) {
  std::vector<Driver> drivers;
  for (int i = 0; i < count; ++i) {
    Driver driver;
    // Each first name once in every 12 drivers, with another last name each time.
    const int names = static_cast<int>(FIRST_NAMES.size());
    // The last name moves on by 12 + 7 = 19 places, 3 modulo 8, each time the first names start
    // over: driver 0 is Lena Holm, driver 12 Lena Novak. Names repeat from driver 96 on.
    driver.name = std::string(FIRST_NAMES[i % names]) + " " +
                  std::string(LAST_NAMES[(i + i / names * 7) % LAST_NAMES.size()]);
    driver.account = "racer" + std::to_string(1000 + i * 37);
    // Two classes: most in the WTCC cars, every fourth in a small car.
    driver.car = i % 4 == 3 ? &CARS[3 + (i / 4) % 2] : &CARS[(i + i / 4) % 3];
    // Neighbours in the list share a team. There are eight team names, so drivers 16 and 17 are
    // back with the team of 0 and 1.
    driver.team = std::string(LAST_NAMES[(i / 2) % LAST_NAMES.size()]) + " Motorsport";
    // The steps are uneven, so the list isn't strictly in order of speed: driver 2 gets 120 + 180
    // = 300 ms, driver 3 only 180 + 0.
    driver.skillMs = 60 * i + (i % 3) * 90;
    drivers.push_back(std::move(driver));
  }
  return drivers;
}

void AppendHeader(std::string& log, const Track& track, std::string_view timeString) {
  log += "[Header]\r\nGame=RACE 07\r\nVersion=1.2.1.10\r\nTimeString=";
  log.append(timeString).append("\r\nAids=0,0,0,0,0,1,0,0,0\r\n\r\n[Race]\r\nRaceMode=5\r\n");
  log.append("Scene=GameData\\Locations\\").append(track.scene).append(".TRK\r\n");
  log.append("AIDB=GameData\\Locations\\").append(track.scene).append(".AIW\r\n");
  log.append("Race Length=0.100\r\nTrack Length=");
  char length[32];
  std::snprintf(length, sizeof length, "%.4f", track.length);
  log.append(length).append("\r\n\r\n");
}

void AppendDriver(std::string& log, int slot, const Driver& driver) {
  char section[32];
  std::snprintf(section, sizeof section, "[Slot%03d]\r\n", slot);
  log.append(section).append("Driver=").append(driver.name).append("\r\nSteamUser=");
  log.append(driver.account).append("\r\nSteamId=").append(std::to_string(20000000 + slot * 7919));
  log.append("\r\nVehicle=").append(driver.car->vehicle).append("\r\nTeam=").append(driver.team);
  log.append("\r\n");
}

// The laps of one driver in a session, RACE 07's way: Lap=(i, t, T) with t the
// time at which lap i-1 began (-1 for the first lap).
void AppendLaps(std::string& log, const std::vector<int64_t>& laps, int64_t startMs) {
  int64_t began = startMs;
  for (std::size_t i = 0; i < laps.size(); ++i) {
    log.append("Lap=(").append(std::to_string(i)).append(", ");
    log.append(i == 0 ? std::string("-1.000") : Seconds(began)).append(", ");
    log.append(ShortTime(laps[i])).append(")\r\n");
    // Added after the line is written, and not for lap 0, so that the time lags one lap behind.
    // With a start at 8000 and laps of 95000 and 88000, lap 1 shows 8000 and lap 2 shows 103000.
    if (i > 0) began += laps[i - 1];
  }
}

struct SessionPlan {
  const Track* track;
  std::string timeString;
  std::string fileName;
  bool race;
  int laps;
  uint32_t seed;
};

// Writes the header and then one slot section per driver, in the order of the field. All draws
// come from one generator in sequence, so an added or removed draw changes everything after it in
// the log.
std::string SessionLog(const SessionPlan& plan, const std::vector<const Driver*>& field) {
  std::string log;
  AppendHeader(log, *plan.track, plan.timeString);
  Numbers numbers(plan.seed);
  for (std::size_t slot = 0; slot < field.size(); ++slot) {
    const Driver& driver = *field[slot];
    AppendDriver(log, static_cast<int>(slot), driver);
    // The day's form moves a driver more than the gaps between neighbours.
    const int pace = plan.track->lapMs + driver.car->paceMs + driver.skillMs +
                     static_cast<int>(numbers.Below(900));
    std::vector<int64_t> laps;
    // The race flag is tested first, so practice and qualifying use up no draw here. About 12 in
    // 100 drivers retire from a race.
    const bool retires = plan.race && numbers.Below(100) < 12;
    // A retired driver may have run no lap at all; the code below has to cope with an empty lap
    // list.
    const int run = retires ? static_cast<int>(numbers.Below(plan.laps)) : plan.laps;
    for (int lap = 0; lap < run; ++lap) {
      // The first lap is longer than the rest. In a race at Anderstorp, driver 3 in the Mini has
      // 88000 + 4200 + 180 = 92380 ms before the day's form, and 6500 more on lap 0.
      const int firstLap = lap == 0 ? (plan.race ? 6500 : 9000) : 0;
      laps.push_back(pace + firstLap + numbers.Below(1400) + (numbers.Below(20) == 0 ? 2500 : 0));
    }
    const int64_t total = std::accumulate(laps.begin(), laps.end(), int64_t{0});
    log.append("Laps=").append(std::to_string(laps.size())).append("\r\n");
    AppendLaps(log, laps, 8000 + static_cast<int64_t>(numbers.Below(4000)));
    log.append("LapDistanceTravelled=")
        .append(std::to_string(numbers.Below(1500)))
        .append(".000000\r\n");
    if (!laps.empty()) {
      // The bool counts as 0 or 1: with two laps or more the slow first one is left out, while a
      // single lap is its own best. The check above keeps min_element off an empty list, whose end
      // can't be read.
      log.append("BestLap=")
          .append(ShortTime(*std::min_element(laps.begin() + (laps.size() > 1), laps.end())));
      log.append("\r\n");
    }
    // Only a finished race has a total time. Practice and qualifying also take the DNF branch,
    // with reason 0, and a retirement gets one of DNF_REASONS.
    if (plan.race && !retires) {
      log.append("RaceTime=").append(LongTime(total)).append("\r\n\r\n");
    } else {
      log.append("RaceTime=DNF\r\nReason=");
      log.append(std::to_string(plan.race ? DNF_REASONS[numbers.Below(4)] : 0)).append("\r\n\r\n");
    }
  }
  return log;
}

// Who races in a round: everybody, but for one or two who miss it.
std::vector<const Driver*> RoundField(const std::vector<Driver>& drivers, int round) {
  // The pointers lead into the caller's vector, which must outlive the field and not grow
  // meanwhile.
  std::vector<const Driver*> field;
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    // Since 29 is prime, one index in any 29 in a row is hit, and index 0 is spared. With 24
    // drivers, round 1 loses index 12 (84 + 3 = 87 = 3 * 29), while round 2 would hit index 24 and
    // so loses nobody.
    const bool misses = (static_cast<int>(i) * 7 + round * 3) % 29 == 0 && i > 0;
    if (!misses) field.push_back(&drivers[i]);
  }
  return field;
}

std::string Slug(std::string_view name) {
  std::string slug;
  for (const char c : name) slug += c == ' ' ? '_' : c;
  return slug;
}

std::string LeagueFile(const SeasonShape& shape, const std::vector<std::string>& folders) {
  std::string file = "name = \"Generated Season\"\npoints = \"fia-2010\"\ndrop_worst = 2\n";
  file += "[bonus]\npole = 1\nfastest_lap = 1\n[classes]\n";
  file += "S2000 = [\"BMW*\", \"SEAT*\", \"Chevrolet*\"]\nS1600 = [\"Mini*\", \"Alfa*\"]\n";
  for (int round = 0; round < shape.rounds; ++round) {
    // Needs one folder per round, in round order. The number counts visits to a track: round 0 is
    // Anderstorp 1, round 6 Anderstorp 2.
    file += "[[round]]\nname = \"" + std::string(TRACKS[round % TRACKS.size()].name) + " " +
            std::to_string(round / TRACKS.size() + 1) + "\"\nlogs = [\"" + folders[round] +
            "/*.txt\"]\n";
  }
  return file;
}

}  // namespace

std::vector<GeneratedFile> GenerateSeason(const SeasonShape& shape) {
  const std::vector<Driver> drivers = MakeDrivers(shape.drivers);
  std::vector<GeneratedFile> files;
  std::vector<std::string> folders;
  for (int round = 0; round < shape.rounds; ++round) {
    const Track& track = TRACKS[round % TRACKS.size()];
    char day[32];
    // Four rounds a month, a week apart, from March: round 5 falls on 2026_04_08.
    std::snprintf(day, sizeof day, "2026_%02d_%02d", 3 + round / 4, 1 + (round % 4) * 7);
    const std::string folder = "round" + std::to_string(round + 1 < 10 ? 0 : 1) +
                               std::to_string((round + 1) % 10) + "_" + Slug(track.name);
    folders.push_back(folder);
    std::vector<std::pair<std::string, int>> kinds;  // file suffix, laps
    if (shape.practice) kinds.push_back({"Practice1", 6});
    kinds.push_back({"Qualify", 5});
    for (int race = 1; race <= shape.races; ++race)
      kinds.push_back({"Race" + std::to_string(race), shape.laps});
    const std::vector<const Driver*> field = RoundField(drivers, round);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      char clock[32];
      // Sessions start half an hour apart from 19:00, and the seconds grow by 5: the second is
      // 19_30_05, the third 20_00_10.
      std::snprintf(clock, sizeof clock, "%02d_%02d_%02d", 19 + static_cast<int>(k) / 2,
                    static_cast<int>(k % 2) * 30, static_cast<int>(k * 5));
      std::string timeString = day;
      // Has to run before the clock is added, or the clock's underscores would turn into slashes
      // too. The date and the space take 11 characters, so the later replacement starts at the
      // clock and gives 2026/03/01 19:30:05.
      std::replace(timeString.begin(), timeString.end(), '_', '/');
      timeString += " " + std::string(clock);
      std::replace(timeString.begin() + 11, timeString.end(), '_', ':');
      // The last value is the seed: round 1, first session gives 101. Seeds differ as long as a
      // round has no more than 100 sessions.
      const SessionPlan plan{&track,
                             timeString,
                             "",
                             kinds[k].first != "Qualify" && kinds[k].first != "Practice1",
                             kinds[k].second,
                             static_cast<uint32_t>(round * 100 + k + 1)};
      files.push_back({folder + "/" + Slug(track.name) + "_" + day + "_" + clock + "_" +
                           kinds[k].first + ".txt",
                       SessionLog(plan, field)});
    }
  }
  files.push_back({"league.toml", LeagueFile(shape, folders)});
  return files;
}

}  // namespace pitboard
