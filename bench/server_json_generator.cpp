/*
 * Simulates one race in memory and serialises it as the results JSON of an ACC, AC or RaceRoom
 * server. Race draws laps for the cars, then cuts them off at the leader's flag. The writers only
 * read that result, through pointers from Classified and Crossings, so the car vector must stay
 * alive and unchanged while they run. Random draws come from generators created with fixed seeds
 * inside the functions, so no state carries over between calls, but adding or removing a draw
 * shifts the later ones of that generator.
 */
#include "server_json_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "log_generator.h"

namespace pitboard {
namespace {

using Json = nlohmann::ordered_json;

// The escaped bytes are a UTF-8 u umlaut, the one letter here outside ASCII, which sends ACC
// output through the two-byte branch of Utf16LeWithMark. A hex escape swallows any hex digits
// after it, so a name with a letter from a to f right behind one needs its literal split.
constexpr std::array<std::string_view, 10> FIRST_NAMES = {
    "Anna", "Bert", "Carl", "Dora", "Emil", "Fritz", "Greta", "J\xC3\xBCrgen", "Ines", "Jonas"};
// Keep these ASCII: AccDriver cuts a short name after three bytes, and half a letter would be
// invalid UTF-8, on which the JSON library's dump throws.
constexpr std::array<std::string_view, 10> LAST_NAMES = {
    "Berg", "Dunn", "Falk", "Hagen", "Ivarsson", "Jansen", "Krause", "Lund", "Meyer", "Nyberg"};
constexpr std::array<int, 8> ACC_MODELS = {34, 32, 30, 31, 35, 25, 33, 36};
constexpr std::array<std::string_view, 4> AC_MODELS = {
    "ks_porsche_911_gt3_r_2016", "ks_audi_r8_lms_2016", "bmw_z4_gt3", "ks_mercedes_amg_gt3"};
constexpr int64_t MS_PER_MINUTE = 60000;
constexpr int64_t PIT_STOP_MS = 25000;
constexpr int64_t STANDING_START_MS = 8000;
// Added to a lap's end to make its AC timestamp: a lap ending at 110000 gets 3710000.
constexpr int64_t AC_SERVER_CLOCK_AT_START = 3600000;
constexpr int64_t ACC_NO_TIME = 2147483647;
constexpr int AC_NO_TIME = 999999999;
// Stands for a missing best lap and for the extra lap that RaceRoomFile appends to a retired car.
constexpr int RACEROOM_NO_TIME = -1000;
constexpr int UNUSED_AC_SLOTS = 2;

// Times are in milliseconds. The sectors are durations, not running times, and add up to ms
// exactly; end sums the car's laps so far, which lets laps of different cars be put in order.
struct Lap {
  int64_t ms = 0;
  std::array<int64_t, 3> sectors{};
  int64_t end = 0;  // from the start
  // Keeps the lap out of Best, but it still counts towards distance and total time.
  bool cut = false;
  bool pit = false;
  int driver = 0;  // of a shared car: 1 after its pit stop
};

// The index is the car's identity: ids, models and names derive from it. It equals the car's place
// in the vector Race returns, not its finishing position.
struct Car {
  int index = 0;
  std::vector<std::string> drivers;  // "First Last"; two for a shared car
  std::vector<Lap> laps;
  bool retired = false;

  int64_t Total() const { return laps.empty() ? 0 : laps.back().end; }
  // The fastest lap without a cut, or 0 if there is none; the writers turn 0 into their format's
  // own no-time value.
  int64_t Best() const {
    int64_t best = 0;
    for (const Lap& lap : laps) {
      if (!lap.cut && (best == 0 || lap.ms < best)) best = lap.ms;
    }
    return best;
  }
};

// Reserves two consecutive people for each car, even one with a single driver. Adding the tens
// shifts the pairing every ten people: person 0 gets first name 0 and last name 0, person 10 (car
// 5) first name 0 and last name 1. Names stay distinct for 100 people, so for 50 cars.
std::string Name(int car, int driver) {
  const std::size_t person = static_cast<std::size_t>(car * 2 + driver);
  return std::string(FIRST_NAMES[person % FIRST_NAMES.size()]) + " " +
         std::string(LAST_NAMES[(person / FIRST_NAMES.size() + person) % LAST_NAMES.size()]);
}

// Every car laps at its own pace until the leader has taken the flag: the
// first to cross the line once the time is up. Two cars retire.
std::vector<Car> Race(int carCount, int minutes) {
  Numbers numbers(2024);
  const int64_t duration = minutes * MS_PER_MINUTE;
  std::vector<Car> cars(static_cast<std::size_t>(carCount));
  for (int i = 0; i < carCount; ++i) {
    Car& car = cars[static_cast<std::size_t>(i)];
    car.index = i;
    // Cars 1, 7, 13 and so on; the second driver takes over on the lap after the stop.
    const bool shared = i % 6 == 1;
    car.drivers.push_back(Name(i, 0));
    if (shared) car.drivers.push_back(Name(i, 1));
    const int64_t pace = 100000 + numbers.Below(3000) + i * 40;
    const int pitLap = 14 + static_cast<int>(numbers.Below(6));
    // The lap a car does not drive: with 20 cars, car 18 stops after 4 laps and car 15 after 18.
    // -1 never equals k, so the others run on. Fields of fewer than five cars have at most one
    // retirement.
    const int retireLap = i == carCount - 2 ? 5 : i == carCount - 5 ? 19 : -1;
    int64_t elapsed = 0;
    // Runs ten minutes past the duration because the flag is not known yet: the leader may finish
    // up to a lap after time is up, and the other runners then need the lap on which they take the
    // flag. The surplus is cut off below.
    for (int k = 1; elapsed <= duration + 10 * MS_PER_MINUTE && k != retireLap; ++k) {
      Lap lap;
      lap.ms = pace + numbers.Below(1500) + (k == 1 ? STANDING_START_MS : 0) +
               (numbers.Below(8) == 0 ? numbers.Below(5000) : 0) + (k == pitLap ? PIT_STOP_MS : 0);
      lap.sectors[0] = lap.ms * 30 / 100;
      lap.sectors[1] = lap.ms * 35 / 100;
      // Takes the remainder, so rounding the other two down loses nothing: 100001 splits into
      // 30000, 35000 and 35001.
      lap.sectors[2] = lap.ms - lap.sectors[0] - lap.sectors[1];
      lap.cut = numbers.Below(15) == 0;
      lap.pit = k == pitLap;
      lap.driver = shared && k > pitLap ? 1 : 0;
      elapsed += lap.ms;
      lap.end = elapsed;
      car.laps.push_back(lap);
    }
    car.retired = retireLap > 0;
  }
  // Becomes the earliest crossing at or after the end of time, retired cars aside. The last car
  // never retires, so a value is found whenever there is a car.
  int64_t flag = INT64_MAX;
  for (const Car& car : cars) {
    for (const Lap& lap : car.laps) {
      if (!car.retired && lap.end >= duration) {
        flag = std::min(flag, lap.end);
        break;
      }
    }
  }
  for (Car& car : cars) {
    // A car finishes the lap it is on: its first crossing at or after the flag stays, later laps
    // go. With the flag at 3630000, a car crossing at 3590000 and 3695000 keeps both. A retired
    // car that stopped earlier has no such lap and is left as it is.
    const auto after = std::find_if(car.laps.begin(), car.laps.end(),
                                    [&](const Lap& lap) { return lap.end >= flag; });
    if (after != car.laps.end()) car.laps.erase(after + 1, car.laps.end());
  }
  return cars;
}

// The cars in their finishing order, as the servers list them.
std::vector<const Car*> Classified(const std::vector<Car>& cars) {
  std::vector<const Car*> order;
  for (const Car& car : cars) order.push_back(&car);
  // Retirement outranks distance, so a stopped car is behind all finishers whatever its laps. The
  // sort is stable, so full ties keep index order.
  std::stable_sort(order.begin(), order.end(), [](const Car* a, const Car* b) {
    if (a->retired != b->retired) return !a->retired;
    if (a->laps.size() != b->laps.size()) return a->laps.size() > b->laps.size();
    return a->Total() < b->Total();
  });
  return order;
}

struct Crossing {
  const Car* car;
  std::size_t lap;
};

// Every lap of the race in the order the cars crossed the line.
std::vector<Crossing> Crossings(const std::vector<Car>& cars) {
  std::vector<Crossing> crossings;
  for (const Car& car : cars) {
    for (std::size_t k = 0; k < car.laps.size(); ++k) crossings.push_back({&car, k});
  }
  std::stable_sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
    return a.car->laps[a.lap].end < b.car->laps[b.lap].end;
  });
  return crossings;
}

Json Sectors(const Lap& lap) {
  return Json::array({lap.sectors[0], lap.sectors[1], lap.sectors[2]});
}

// Folds a two-byte letter into one unit: C3 BC gives 3 << 6 | 3C, that is 00FC, written low byte
// first as FC 00. The second byte is consumed on the spot so the loop does not emit it again. Text
// must keep to one- and two-byte letters.
std::string Utf16LeWithMark(const std::string& utf8) {
  std::string bytes = "\xFF\xFE";
  bytes.reserve(2 + 2 * utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    char32_t unit = static_cast<unsigned char>(utf8[i]);
    if (unit >= 0xC0 && unit < 0xE0 && i + 1 < utf8.size()) {  // names hold two-byte letters only
      unit = (unit & 0x1F) << 6 | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    }
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

// Splits at the first space, so the name must hold one, as Name ensures. Multiplying the car by
// ten leaves the last digit to the driver: car 3's second driver gets 8000031 as the number's
// tail.
Json AccDriver(const std::string& name, int car, int driver) {
  const std::size_t space = name.find(' ');
  return {{"firstName", name.substr(0, space)},
          {"lastName", name.substr(space + 1)},
          {"shortName", name.substr(space + 1, 3)},
          {"playerId", "S7656119" + std::to_string(8000000 + car * 10 + driver)}};
}

std::string AccFile(const std::vector<Car>& cars) {
  // Made an array explicitly: a default Json is null, and without cars it would be written as null
  // instead of [].
  Json lines = Json::array();
  for (const Car* car : Classified(cars)) {
    const int i = car->index;
    Json drivers = Json::array();
    for (std::size_t d = 0; d < car->drivers.size(); ++d) {
      drivers.push_back(AccDriver(car->drivers[d], i, static_cast<int>(d)));
    }
    const Lap* last = car->laps.empty() ? nullptr : &car->laps.back();
    const int64_t best = car->Best();
    lines.push_back({{"car",
                      {{"carId", 1001 + i},
                       {"raceNumber", 2 + i * 3},
                       {"carModel", ACC_MODELS[static_cast<std::size_t>(i) % ACC_MODELS.size()]},
                       {"cupCategory", i % 3},
                       {"carGroup", "GT3"},
                       {"teamName", "Team " + std::to_string(1 + i / 2)},
                       {"nationality", 0},
                       {"carGuid", -1},
                       {"teamGuid", -1},
                       {"drivers", drivers}}},
                     {"currentDriver", drivers.back()},
                     {"currentDriverIndex", static_cast<int>(car->drivers.size()) - 1},
                     {"timing",
                      {{"lastLap", last ? last->ms : ACC_NO_TIME},
                       {"lastSplits", last ? Sectors(*last) : Json::array()},
                       {"bestLap", best > 0 ? best : ACC_NO_TIME},
                       {"bestSplits", Json::array({ACC_NO_TIME, ACC_NO_TIME, ACC_NO_TIME})},
                       {"totalTime", car->laps.empty() ? ACC_NO_TIME : car->Total()},
                       {"lapCount", car->laps.size()},
                       {"lastSplitId", 0}}},
                     {"missingMandatoryPitstop", 0},
                     {"driverTotalTimes", Json::array({static_cast<double>(car->Total())})}});
  }
  Json laps = Json::array();
  for (const Crossing& crossing : Crossings(cars)) {
    const Lap& lap = crossing.car->laps[crossing.lap];
    laps.push_back({{"carId", 1001 + crossing.car->index},
                    {"driverIndex", lap.driver},
                    {"laptime", lap.ms},
                    {"isValidForBest", !lap.cut},
                    {"splits", Sectors(lap)}});
  }
  Json penalties = Json::array();
  // Cars 3, 12, 21 and so on are penalised in laps that move with the index: car 12 offends in lap
  // 16 and clears it in lap 18. The simulated lap times are not affected.
  for (int i = 3; i < static_cast<int>(cars.size()); i += 9) {
    penalties.push_back({{"carId", 1001 + i},
                         {"driverIndex", 0},
                         {"reason", "Cutting"},
                         {"penalty", "DriveThrough"},
                         {"penaltyValue", 3},
                         {"violationInLap", 4 + i},
                         {"clearedInLap", 6 + i}});
  }
  Json document = {{"sessionType", "R"},
                   {"trackName", "monza"},
                   {"sessionIndex", 2},
                   {"raceWeekendIndex", 0},
                   {"metaData", ""},
                   {"serverName", "Pitboard bench"},
                   {"sessionResult",
                    {{"bestlap", 0},
                     {"bestSplits", Json::array()},
                     {"isWetSession", 0},
                     {"type", 1},
                     {"leaderBoardLines", lines}}},
                   {"laps", laps},
                   {"penalties", penalties},
                   {"post_race_penalties", Json::array({{{"carId", 1002},
                                                         {"driverIndex", 0},
                                                         {"reason", "Cutting"},
                                                         {"penalty", "PostRaceTime"},
                                                         {"penaltyValue", 5},
                                                         {"violationInLap", 20},
                                                         {"clearedInLap", 0}}})}};
  // The conversion comes last because the library dumps UTF-8, leaving letters outside ASCII
  // unescaped.
  return Utf16LeWithMark(document.dump(4) + "\n");
}

// An empty name means nobody and gives an empty Guid, as for unused slots and the other side of a
// wall hit. Otherwise the Guid depends on the car alone, so both drivers of a shared car carry the
// same one.
Json AcDriver(const std::string& name, int car) {
  const std::string guid = name.empty() ? "" : "7656119" + std::to_string(8000000 + car);
  return {{"Name", name},
          {"Team", ""},
          {"Nation", ""},
          {"Guid", guid},
          {"GuidsList", Json::array({guid})}};
}

std::string AcModel(int car) {
  return std::string(AC_MODELS[static_cast<std::size_t>(car) % AC_MODELS.size()]);
}

std::string AcFile(const std::vector<Car>& cars, int minutes) {
  const int slots = static_cast<int>(cars.size()) + UNUSED_AC_SLOTS;
  Json entries = Json::array();
  for (int i = 0; i < slots; ++i) {
    const std::string name = i < static_cast<int>(cars.size()) ? cars[i].drivers[0] : "";
    entries.push_back({{"CarId", i},
                       {"Driver", AcDriver(name, i)},
                       {"Model", AcModel(i)},
                       {"Skin", "skin_" + std::to_string(i)},
                       {"BallastKG", 0},
                       {"Restrictor", 0}});
  }
  Json rows = Json::array();
  const auto row = [&](const std::string& name, int i, int64_t best, int64_t total) {
    rows.push_back({{"DriverName", name},
                    {"DriverGuid", AcDriver(name, i)["Guid"]},
                    {"CarId", i},
                    {"CarModel", AcModel(i)},
                    {"BestLap", best},
                    {"TotalTime", total},
                    {"BallastKG", 0},
                    {"Restrictor", 0}});
  };
  for (const Car* car : Classified(cars)) {
    const int64_t best = car->Best();
    // A retired car gets a total of 0 but keeps its best lap. A shared car is listed under its
    // second driver.
    row(car->drivers.back(), car->index, best > 0 ? best : AC_NO_TIME,
        car->retired ? 0 : car->Total());
  }
  for (int i = static_cast<int>(cars.size()); i < slots; ++i) row("", i, AC_NO_TIME, 0);
  Json laps = Json::array();
  Json events = Json::array();
  // Separate from Race's generator, so changing the collisions leaves the lap times alone.
  Numbers numbers(7);
  for (const Crossing& crossing : Crossings(cars)) {
    const Car& car = *crossing.car;
    const Lap& lap = car.laps[crossing.lap];
    const std::string& name = car.drivers[static_cast<std::size_t>(lap.driver)];
    laps.push_back({{"DriverName", name},
                    {"DriverGuid", AcDriver(name, car.index)["Guid"]},
                    {"CarId", car.index},
                    {"CarModel", AcModel(car.index)},
                    {"Timestamp", AC_SERVER_CLOCK_AT_START + lap.end},
                    {"LapTime", lap.ms},
                    {"Sectors", Sectors(lap)},
                    {"Cuts", lap.cut ? 1 : 0},
                    {"BallastKG", 0},
                    {"Tyre", lap.driver == 0 ? "M" : "H"},
                    {"Restrictor", 0}});
    // The lap is already recorded, so this skips only the events. The partner in a touch is the
    // next car by index, wrapping from last to first, wherever it is on the track.
    if (numbers.Below(12) != 0) continue;
    // A touch: each car reports it, or a car alone hits the wall.
    const Car& other = cars[(static_cast<std::size_t>(car.index) + 1) % cars.size()];
    const Json position = {{"X", -120.5}, {"Y", 4.25}, {"Z", 310.75}};
    if (numbers.Below(3) == 0) {
      events.push_back({{"Type", "COLLISION_WITH_ENV"},
                        {"CarId", car.index},
                        {"Driver", AcDriver(name, car.index)},
                        {"OtherCarId", -1},
                        {"OtherDriver", AcDriver("", -1)},
                        {"ImpactSpeed", 20.5},
                        {"WorldPosition", position},
                        {"RelPosition", position}});
      continue;
    }
    // Writes two events with the roles swapped, each drawing its own impact speed. They name each
    // car's first driver, while a wall hit names the one driving that lap.
    for (const auto& [from, to] : {std::pair{&car, &other}, std::pair{&other, &car}}) {
      events.push_back({{"Type", "COLLISION_WITH_CAR"},
                        {"CarId", from->index},
                        {"Driver", AcDriver(from->drivers[0], from->index)},
                        {"OtherCarId", to->index},
                        {"OtherDriver", AcDriver(to->drivers[0], to->index)},
                        {"ImpactSpeed", 5.0 + numbers.Below(300) / 10.0},
                        {"WorldPosition", position},
                        {"RelPosition", position}});
    }
  }
  Json document = {
      {"TrackName", "monza"}, {"TrackConfig", ""}, {"Type", "RACE"}, {"DurationSecs", minutes * 60},
      {"RaceLaps", 0},        {"Cars", entries},   {"Result", rows}, {"Laps", laps},
      {"Events", events}};
  return document.dump(1, '\t') + "\n";
}

std::string RaceRoomFile(const std::vector<Car>& cars) {
  Json players = Json::array();
  Numbers numbers(11);
  int position = 0;
  for (const Car* car : Classified(cars)) {
    // The finishing position, also written to each of the car's laps; running positions are not
    // worked out.
    ++position;
    Json laps = Json::array();
    for (const Lap& lap : car->laps) {
      Json incidents = Json::array();
      if (numbers.Below(6) == 0) incidents.push_back({{"Type", 3}, {"Points", 1}});
      if (numbers.Below(20) == 0) incidents.push_back({{"Type", 0}, {"Points", 2}});
      // Sector times are running times here, so the last equals the lap time: 30000, 35000 and
      // 35001 become 30000, 65000 and 100001.
      laps.push_back(
          {{"Time", lap.ms},
           {"SectorTimes", Json::array({lap.sectors[0], lap.sectors[0] + lap.sectors[1], lap.ms})},
           {"PositionInClass", position},
           {"Valid", !lap.cut},
           {"Position", position},
           {"PitStopOccured", lap.pit},
           {"Incidents", incidents}});
    }
    // Appends the lap the car did not complete, so its list is one longer than the laps it drove.
    if (car->retired) {
      laps.push_back({{"Time", RACEROOM_NO_TIME},
                      {"SectorTimes", Json::array({-1, -1, -1})},
                      {"PositionInClass", position},
                      {"Valid", false},
                      {"Position", position},
                      {"PitStopOccured", false},
                      {"Incidents", Json::array()}});
    }
    const int64_t best = car->Best();
    // A shared car shows only its first driver here, even for laps after its stop.
    const std::string& name = car->drivers[0];
    players.push_back({{"UserId", 100000 + car->index},
                       {"FullName", name},
                       {"Username", "user" + std::to_string(car->index)},
                       {"UserWeightPenalty", 0},
                       {"CarId", 4000 + car->index % 4},
                       {"Car", "Audi R8 LMS GT3"},
                       {"CarWeightPenalty", 0},
                       {"LiveryId", 5000 + car->index},
                       {"CarPerformanceIndex", 35},
                       {"Position", position},
                       {"PositionInClass", position},
                       {"StartPosition", 1 + (car->index * 7) % static_cast<int>(cars.size())},
                       {"BestLapTime", best > 0 ? best : RACEROOM_NO_TIME},
                       {"TotalTime", car->retired ? -1 : car->Total()},
                       {"FinishStatus", car->retired ? "DidNotFinish" : "Finished"},
                       {"RaceSessionLaps", laps}});
  }
  Json document = {{"Server", "Pitboard bench"},
                   {"Time", "/Date(1709409600000)/"},
                   {"Experience", "RaceRoom Experience"},
                   {"Difficulty", "GetReal"},
                   {"FuelUsage", "Normal"},
                   {"TireWear", "Normal"},
                   {"MechanicalDamage", "On"},
                   {"FlagRules", "Black"},
                   {"CutRules", "SlowDown"},
                   {"WreckerPrevention", "Off"},
                   {"MandatoryPitstop", "On"},
                   {"Track", "Monza Circuit"},
                   {"TrackLayout", "Grand Prix"},
                   {"Sessions", Json::array({{{"Type", "Race"}, {"Players", players}}})}};
  return document.dump() + "\n";
}

}  // namespace

// Matches whole lower-case names only; anything else, the empty string included, gives no value.
std::optional<ServerFormat> ServerFormatNamed(std::string_view name) {
  if (name == "acc") return ServerFormat::Acc;
  if (name == "ac") return ServerFormat::Ac;
  if (name == "raceroom") return ServerFormat::RaceRoom;
  return std::nullopt;
}

std::string GenerateServerJson(ServerFormat format, int cars, int minutes) {
  // Run before the format is looked at, so the same counts give the same laps in all three
  // formats. The car count becomes a vector's size and must not be negative.
  const std::vector<Car> race = Race(cars, minutes);
  switch (format) {
    case ServerFormat::Acc:
      return AccFile(race);
    case ServerFormat::Ac:
      return AcFile(race, minutes);
    case ServerFormat::RaceRoom:
      return RaceRoomFile(race);
  }
  return {};
}

}  // namespace pitboard
