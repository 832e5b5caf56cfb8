/*
 * Simulates an endurance race in whole milliseconds and prints it as an XML results file. MakeCars
 * runs the cars' laps past the time limit, cuts them at the flag, shortens the retired cars and
 * then settles the driver stints; from there on the field is constant. GenerateRfactorXml reads it
 * twice, once for a stream of timed events and once for the driver blocks. One Numbers, drawn from
 * in a fixed order, feeds the whole run, so a draw added or moved changes what follows it.
 */
#include "rfactor_xml_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "log_generator.h"

namespace pitboard {
namespace {

struct CarClass {
  std::string_view name;
  std::string_view car;
  int64_t paceMs;
};
constexpr std::array<CarClass, 3> CLASSES = {{
    {"Hypercar", "Toyota GR010", 90000},
    {"LMP2", "Oreca 07", 95000},
    {"GT3", "Porsche 911 GT3 R", 101000},
}};
constexpr std::array<std::string_view, 12> FIRST_NAMES = {"Anna", "Bert",  "Carl",  "Dora",
                                                          "Emil", "Fritz", "Greta", "Hans",
                                                          "Ines", "Jonas", "Kai",   "Lena"};
constexpr std::array<std::string_view, 10> LAST_NAMES = {
    "Berg", "Dunn", "Falk", "Hagen", "Ivarsson", "Jansen", "Krause", "Lund", "Meyer", "Nyberg"};
constexpr std::array<std::string_view, 3> COMPOUNDS = {"0,Medium", "1,Hard", "2,Soft"};
constexpr std::array<std::string_view, 3> OBJECTS = {"Immovable", "Wall", "Wing"};
constexpr std::array<std::string_view, 3> RETIREMENTS = {"Accident", "Engine", "Gearbox"};

constexpr int64_t RACE_START_MS = 95120;  // `et` when the green flag falls
constexpr int64_t PIT_STOP_MS = 65000;    // added to an in-lap
constexpr int DRIVERS_A_CAR = 3;
// An upper limit: MakeCars retires fewer in a field of three cars or less, and none when there is
// one car.
constexpr int RETIRED_CARS = 3;
constexpr int UNTIMED_ONE_IN = 70;

// Milliseconds as the files' seconds with four decimals, "105.2030".
std::string Seconds4(int64_t ms) {
  char text[32];
  // The fourth decimal is always 0, since the times hold whole milliseconds.
  std::snprintf(text, sizeof text, "%lld.%04d", static_cast<long long>(ms / 1000),
                static_cast<int>(ms % 1000) * 10);
  return text;
}

// A lap starts where the one before it ended, so the list has no gaps.
struct Lap {
  int64_t startMs;  // `et`
  int64_t ms;
  // Add up to `ms` exactly.
  std::array<int64_t, 3> sectorsMs;
  // False changes what AppendLap prints and which laps count for the best; `ms` and the sectors
  // are still filled in.
  bool timed;
  bool pit;
  int compound;
  int driver;  // of the car's drivers
};

// Lap numbers count from 1 and both ends are included. A car with a single driver has no stints.
struct Stint {
  int startLap;
  int endLap;
  int driver;
};

// `slot` is also the car's index in the field. The three names are filled in whatever
// `driverCount` says; drivers past that count never take a lap.
struct Car {
  int slot;
  int carClass;
  std::string number;
  std::string team;
  std::array<std::string, DRIVERS_A_CAR> drivers;
  int driverCount;
  std::vector<Lap> laps;
  std::vector<Stint> stints;
  int pitStops = 0;
  enum class End { Finished, Retired, Disqualified } end = End::Finished;
  std::string_view retirement;
};

std::string DriverName(int index) {
  // The last name moves on by one after twelve indexes, so 0 is Anna Berg and 12 is Anna Hagen.
  // The pairs first repeat at 120, and from there the index is added: "Anna Berg 120".
  std::string name(FIRST_NAMES[index % FIRST_NAMES.size()]);
  name += ' ';
  name += LAST_NAMES[(index / FIRST_NAMES.size() + index) % LAST_NAMES.size()];
  if (index >= static_cast<int>(FIRST_NAMES.size() * LAST_NAMES.size())) {
    name += ' ' + std::to_string(index);
  }
  return name;
}

// Laps until well past `untilMs`; the race's end cuts them later.
void RunLaps(Car& car, int64_t untilMs, Numbers& numbers) {
  // Drawn once for the car, so cars of a class differ in speed over the whole race, while the draw
  // in the loop varies the single lap.
  const int64_t pace = CLASSES[car.carClass].paceMs + numbers.Below(3000);
  int64_t start = RACE_START_MS;
  int stintLaps = 0;
  int stintLength = 12 + static_cast<int>(numbers.Below(3));
  int driver = 0;
  int compound = 0;
  int stintStart = 1;
  // Tests the lap's start, so the last lap ends after `untilMs`.
  for (int number = 1; start <= untilMs; ++number) {
    Lap lap{};
    lap.startMs = start;
    lap.ms = pace + numbers.Below(2500);
    // Cars further back lose more on the first lap: slot 10 adds 4500 ms.
    if (number == 1) lap.ms += 3000 + 150 * car.slot;  // from the grid
    lap.pit = ++stintLaps == stintLength;
    if (lap.pit) lap.ms += PIT_STOP_MS;
    // Multiplies before dividing, as 3 / 10 alone would be 0. The first two sectors round down and
    // the third takes the rest: 95123 splits into 28536, 33293 and 33294.
    lap.sectorsMs[0] = lap.ms * 3 / 10;
    lap.sectorsMs[1] = lap.ms * 35 / 100;
    lap.sectorsMs[2] = lap.ms - lap.sectorsMs[0] - lap.sectorsMs[1];
    lap.timed = numbers.Below(UNTIMED_ONE_IN) != 0;
    lap.compound = compound;
    lap.driver = driver;
    car.laps.push_back(lap);
    start += lap.ms;
    if (!lap.pit) continue;
    ++car.pitStops;
    stintLaps = 0;
    stintLength = 12 + static_cast<int>(numbers.Below(3));
    // Holds from the next lap on, as this one is already stored. The draw may give the same
    // compound again.
    compound = static_cast<int>(numbers.Below(COMPOUNDS.size()));
    // Drivers change at every second stop. The stint closes with the in-lap: after stops on laps
    // 12 and 25 it covers 1 to 25, and the next starts at 26. The stint still open when the laps
    // run out is closed in MakeCars.
    if (car.pitStops % 2 == 0 && car.driverCount > 1) {
      car.stints.push_back({stintStart, number, driver});
      stintStart = number + 1;
      driver = (driver + 1) % car.driverCount;
    }
  }
}

int64_t EndOf(const Lap& lap) { return lap.startMs + lap.ms; }

// The flag falls when the car with the most laps at `limitMs` next crosses the
// line; every car ends its race at its next crossing.
void EndRace(std::vector<Car>& cars, int64_t limitMs) {
  const Car* leader = nullptr;
  std::size_t leaderLaps = 0;
  for (const Car& car : cars) {
    const auto done = static_cast<std::size_t>(std::count_if(
        car.laps.begin(), car.laps.end(), [&](const Lap& l) { return EndOf(l) <= limitMs; }));
    // The first car is taken even with no lap done, so `leader` is set for any field that has a
    // car. On equal laps the earlier slot stays in the lead.
    if (!leader || done > leaderLaps) {
      leader = &car;
      leaderLaps = done;
    }
  }
  // `leaderLaps` used as an index names the leader's first lap that ends after the limit. It
  // exists because MakeCars runs the laps ten minutes further than the limit.
  const int64_t flag = EndOf(leader->laps[leaderLaps]);
  for (Car& car : cars) {
    std::size_t laps = 0;
    while (laps < car.laps.size() && EndOf(car.laps[laps]) < flag) ++laps;
    // Keeps the laps that ended before the flag and the one under way when it fell. For the leader
    // that last lap ends exactly at the flag.
    car.laps.resize(std::min(car.laps.size(), laps + 1));
  }
}

std::vector<Car> MakeCars(int count, int hours, Numbers& numbers) {
  std::vector<Car> cars(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Car& car = cars[static_cast<std::size_t>(i)];
    car.slot = i;
    // Splits the slots into consecutive blocks: of 60 cars, 0 to 19 are in the first class and 20
    // to 39 in the second. As `i` is below `count`, the index stays below the class count.
    car.carClass = i * static_cast<int>(CLASSES.size()) / count;
    // Numbers run from 2 to 98 and are distinct for the first 97 cars, because 3 and 97 share no
    // factor; slot 97 has number 2 again.
    car.number = std::to_string(2 + i * 3 % 97);
    car.team = "Team " + std::string(LAST_NAMES[i % LAST_NAMES.size()]) + " " + std::to_string(i);
    car.driverCount = 1 + static_cast<int>(numbers.Below(DRIVERS_A_CAR));
    for (int d = 0; d < DRIVERS_A_CAR; ++d) car.drivers[d] = DriverName(i * DRIVERS_A_CAR + d);
    RunLaps(car, RACE_START_MS + int64_t{hours} * 3600000 + 600000, numbers);
  }
  // Comes before the retirements, so that their fractions are taken from the laps really raced.
  EndRace(cars, RACE_START_MS + int64_t{hours} * 3600000);
  for (int r = 0; r < RETIRED_CARS && r + 1 < count; ++r) {
    // Counts back from the last slot in steps of seven: with 60 cars, slots 59, 52 and 45.
    Car& car = cars[static_cast<std::size_t>(count - 1 - r * 7 % count)];
    car.end = Car::End::Retired;
    car.retirement = RETIREMENTS[static_cast<std::size_t>(r) % RETIREMENTS.size()];
    // Leaves 3/7, 4/7 and 5/7 of the laps, rounded down: 200 laps would become 85, 114 or 142.
    car.laps.resize(car.laps.size() * (3 + static_cast<std::size_t>(r)) / 7);
  }
  // Overrides a retirement that fell on slot 1, as it does with two cars; the shortened laps stay.
  if (count > 1) cars[1].end = Car::End::Disqualified;
  for (Car& car : cars) {
    const int laps = static_cast<int>(car.laps.size());
    // Closes the open stint at the car's last lap, which has to wait until the laps are cut. A car
    // with stints 1 to 25 and 26 to 51 that stopped after 40 laps gets 52 to 40 here; the next
    // step drops it, and the one after trims 26 to 51 down to 26 to 40.
    if (car.driverCount > 1)
      car.stints.push_back({car.stints.empty() ? 1 : car.stints.back().endLap + 1, laps,
                            car.laps.empty() ? 0 : car.laps.back().driver});
    std::erase_if(car.stints, [&](const Stint& s) { return s.startLap > laps; });
    for (Stint& stint : car.stints) stint.endLap = std::min(stint.endLap, laps);
  }
  return cars;
}

// The element is finished text; `ms` stays beside it for the sort, as the printed `et` is rounded
// to tenths.
struct Event {
  int64_t ms;
  std::string element;
};

std::string Element(std::string_view name, int64_t ms, const std::string& text) {
  char et[32];
  std::snprintf(et, sizeof et, "%.1f", static_cast<double>(ms) / 1000);
  std::string element = "<";
  // The text goes in unescaped, so callers must pass none with "<" or "&" in it.
  element.append(name).append(" et=\"").append(et).append("\">").append(text);
  return element.append("</").append(name).append(">\n");
}

// Gives "Anna Berg(0)": the slot in brackets stays the same whichever driver is named.
std::string Named(const Car& car, int driver) {
  return car.drivers[static_cast<std::size_t>(driver)] + "(" + std::to_string(car.slot) + ")";
}

void AddScores(const Car& car, std::vector<Event>& events) {
  char text[160];
  for (std::size_t n = 0; n < car.laps.size(); ++n) {
    const Lap& lap = car.laps[n];
    int64_t at = lap.startMs;
    for (int point = 0; point < 3; ++point) {
      at += lap.sectorsMs[static_cast<std::size_t>(point)];
      // The loop's points 0, 1, 2 print as 1, 2, 0, with 0 for the finish line. The lap number
      // counts completed laps, so it goes up there: the first lap gives lap=0 point=1, lap=0
      // point=2, lap=1 point=0. At the line `t` equals the whole lap time.
      std::snprintf(text, sizeof text, "%s lap=%zu point=%d t=%.3f et=%.3f",
                    Named(car, lap.driver).c_str(), point == 2 ? n + 1 : n, (point + 1) % 3,
                    static_cast<double>(at - lap.startMs) / 1000, static_cast<double>(at) / 1000);
      events.push_back({at, Element("Score", at, text)});
    }
  }
}

// Contacts as the game reports them: each car reports it, some more than once.
void AddContacts(const std::vector<Car>& cars, int64_t raceEndMs, Numbers& numbers,
                 std::vector<Event>& events) {
  const int contacts = static_cast<int>(cars.size()) * 4;
  char text[200];
  for (int c = 0; c < contacts; ++c) {
    const int64_t at =
        RACE_START_MS + numbers.Below(static_cast<uint32_t>(raceEndMs - RACE_START_MS));
    // Two statements, so that the order of the two draws is fixed; inside one call's arguments it
    // would be up to the compiler.
    const Car& a = cars[numbers.Below(static_cast<uint32_t>(cars.size()))];
    const Car& b = cars[numbers.Below(static_cast<uint32_t>(cars.size()))];
    const int reports = 1 + static_cast<int>(numbers.Below(4));
    for (int r = 0; r < reports; ++r) {
      const int64_t when = at + r * 300;
      // From 5.00 to 3004.99.
      const double strength = 5 + numbers.Below(300000) / 100.0;
      // Drawing the same car twice stands for hitting an object. Comparing addresses works because
      // both refer into the same vector.
      if (&a == &b) {
        std::snprintf(text, sizeof text, "%s reported contact (%.2f) with %s", Named(a, 0).c_str(),
                      strength, OBJECTS[static_cast<std::size_t>(c) % OBJECTS.size()].data());
      } else {
        // The two cars take turns to report: three reports come from a, b and a, 300 ms apart.
        const Car& from = r % 2 == 0 ? a : b;
        const Car& to = r % 2 == 0 ? b : a;
        std::snprintf(text, sizeof text, "%s reported contact (%.2f) with another vehicle %s",
                      Named(from, 0).c_str(), strength, Named(to, 0).c_str());
      }
      events.push_back({when, Element("Incident", when, text)});
    }
  }
}

void AddPenaltiesAndChat(const std::vector<Car>& cars, Numbers& numbers,
                         std::vector<Event>& events) {
  for (int p = 0; p < 12; ++p) {
    const Car& car = cars[numbers.Below(static_cast<uint32_t>(cars.size()))];
    // The times are fixed, from ten minutes after the start in steps of 25 minutes; the draw picks
    // the car alone.
    const int64_t at = RACE_START_MS + 600000 + p * 1500000;
    events.push_back({at, Element("Penalty", at,
                                  car.drivers[0] + " received Drive Thru penalty, 0s, 0laps. "
                                                   "Result: penalties=1, 1st=Drive Thru,0s")});
    events.push_back({at + 4000, Element("Chat", at + 4000, car.drivers[0] + ": sorry, my fault")});
  }
}

// Leaves rFactorXML, RaceResults and Race open; GenerateRfactorXml closes them after the last
// driver.
void AppendHeader(std::string& xml, int hours) {
  xml +=
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<!DOCTYPE rF [\n<!ENTITY rFEnt \"rFactor Entity\">\n]>\n"
      "<rFactorXML version=\"1.0\">\n<RaceResults>\n"
      "<Setting>Multiplayer</Setting>\n<ServerName>Endurance League</ServerName>\n"
      "<ClientFuelVisible>0</ClientFuelVisible>\n<PlayerFile>Settings</PlayerFile>\n"
      "<DateTime>1729803678</DateTime>\n<TimeString>2024/10/24 13:01:18</TimeString>\n"
      "<Mod>S397_RC_Oh3VKoBq3dKx</Mod>\n<TrackVenue>Fuji Speedway</TrackVenue>\n"
      "<TrackCourse>Fuji Speedway</TrackCourse>\n<TrackEvent>6 Hours of Fuji</TrackEvent>\n"
      "<TrackData>C:\\SteamLibrary\\steamapps\\common\\Le Mans Ultimate\\Installed\\Locations\\"
      "FujiWEC_2023\\1.07\\layoutFuji.mas</TrackData>\n"
      "<TrackLength>4535.8</TrackLength>\n<GameVersion>1.0000</GameVersion>\n"
      "<Dedicated>1</Dedicated>\n<RaceLaps>0</RaceLaps>\n<RaceTime>" +
      std::to_string(hours * 60) +
      "</RaceTime>\n<MechFailRate>1</MechFailRate>\n<DamageMult>100</DamageMult>\n"
      "<Race>\n<DateTime>1729804338</DateTime>\n<TimeString>2024/10/24 13:12:18</TimeString>\n"
      "<Laps>2147483647</Laps>\n<Minutes>" +
      std::to_string(hours * 60) + "</Minutes>\n";
}

void AppendLap(std::string& xml, const Lap& lap, std::size_t number) {
  char text[400];
  const std::string_view compound = COMPOUNDS[static_cast<std::size_t>(lap.compound)];
  // `p` is filler that cycles through 1 to 9 with the lap number and says nothing of the car's
  // place.
  std::snprintf(text, sizeof text, "<Lap num=\"%zu\" p=\"%zu\" et=\"%s\" s1=\"%s\"", number,
                1 + number % 9, Seconds4(lap.startMs).c_str(), Seconds4(lap.sectorsMs[0]).c_str());
  xml += text;
  // An untimed lap keeps its first sector, but has no second or third and shows dashes for its
  // time.
  if (lap.timed) {
    std::snprintf(text, sizeof text, " s2=\"%s\" s3=\"%s\"", Seconds4(lap.sectorsMs[1]).c_str(),
                  Seconds4(lap.sectorsMs[2]).c_str());
    xml += text;
  }
  // Speed and fuel are worked out from the lap time, not drawn, so they leave the number sequence
  // alone: 95123 ms gives topspeed 268.23 and fuel 0.123. `data()` may go to "%s" because the
  // compounds are views of whole literals, which end in NUL.
  std::snprintf(
      text, sizeof text,
      " topspeed=\"%d.%02d\" fuel=\"0.%03d\" fcompound=\"%s\" rcompound=\"%s\"%s>%s</Lap>\n",
      260 + static_cast<int>(lap.ms % 17), static_cast<int>(lap.ms % 100),
      static_cast<int>(lap.ms % 1000), compound.data(), compound.data(),
      lap.pit ? " pit=\"1\"" : "", lap.timed ? Seconds4(lap.ms).c_str() : "--.----");
  xml += text;
}

void AppendDriver(std::string& xml, const Car& car, int placeInFile) {
  const CarClass& carClass = CLASSES[static_cast<std::size_t>(car.carClass)];
  // The car goes under the name of whoever drove its last lap, or of its first driver when it has
  // no laps.
  const std::string& name =
      car.drivers[static_cast<std::size_t>(car.laps.empty() ? 0 : car.laps.back().driver)];
  xml += "<Driver>\n<Name>" + name + "</Name>\n<Connected>1</Connected>\n<VehFile>" + car.number +
         "_CAR.VEH</VehFile>\n<UpgradeCode>00000000 00000000</UpgradeCode>\n<VehName>" + car.team +
         " #" + car.number + ":LM</VehName>\n<Category>WEC 2023, " + std::string(carClass.name) +
         "</Category>\n<CarType>" + std::string(carClass.car) + "</CarType>\n<CarClass>" +
         std::string(carClass.name) + "</CarClass>\n<CarNumber>" + car.number +
         "</CarNumber>\n<TeamName>" + car.team +
         "</TeamName>\n<isPlayer>1</isPlayer>\n<ServerScored>1</ServerScored>\n<GridPos>" +
         std::to_string(car.slot + 1) + "</GridPos>\n<Position>" + std::to_string(placeInFile) +
         "</Position>\n<ClassGridPos>1</ClassGridPos>\n<ClassPosition>" +
         std::to_string(placeInFile) +
         "</ClassPosition>\n<LapRankIncludingDiscos>1</LapRankIncludingDiscos>\n";
  int64_t best = 0;
  for (std::size_t n = 0; n < car.laps.size(); ++n) {
    AppendLap(xml, car.laps[n], n + 1);
    // A `best` of 0 means no timed lap so far; if that lasts, "0.0000" is written.
    if (car.laps[n].timed && (best == 0 || car.laps[n].ms < best)) best = car.laps[n].ms;
  }
  xml += "<BestLapTime>" + Seconds4(best) + "</BestLapTime>\n";
  // Counted from the green flag, not from the zero of `et`: a last lap ending at 21700000 gives
  // "21604.8800".
  if (car.end == Car::End::Finished && !car.laps.empty()) {
    xml += "<FinishTime>" + Seconds4(EndOf(car.laps.back()) - RACE_START_MS) + "</FinishTime>\n";
  }
  xml += "<Laps>" + std::to_string(car.laps.size()) + "</Laps>\n<Pitstops>" +
         std::to_string(car.pitStops) + "</Pitstops>\n";
  switch (car.end) {
    case Car::End::Finished:
      xml += "<FinishStatus>Finished Normally</FinishStatus>\n";
      break;
    case Car::End::Retired:
      xml += "<FinishStatus>DNF</FinishStatus>\n<DNFReason>" + std::string(car.retirement) +
             "</DNFReason>\n";
      break;
    case Car::End::Disqualified:
      xml += "<FinishStatus>DQ</FinishStatus>\n";
      break;
  }
  xml += "<ControlAndAids startLap=\"1\" endLap=\"" + std::to_string(car.laps.size()) +
         "\">PlayerControl</ControlAndAids>\n";
  // The Swap elements share one line; its break comes with the closing tag below.
  for (const Stint& stint : car.stints) {
    xml += "<Swap startLap=\"" + std::to_string(stint.startLap) + "\" endLap=\"" +
           std::to_string(stint.endLap) + "\">" +
           car.drivers[static_cast<std::size_t>(stint.driver)] + "</Swap>";
  }
  xml += "\n</Driver>\n";
}

}  // namespace

std::string GenerateRfactorXml(int cars, int hours) {
  // The fixed seed makes the same arguments give the same bytes. `cars` must be at least 1, as
  // EndRace needs a leader and the lap total is read from the first car.
  Numbers numbers(20241024);
  const std::vector<Car> field = MakeCars(cars, hours, numbers);
  int64_t raceEnd = RACE_START_MS;
  for (const Car& car : field) {
    if (!car.laps.empty()) raceEnd = std::max(raceEnd, EndOf(car.laps.back()));
  }
  std::vector<Event> events;
  for (const Car& car : field) AddScores(car, events);
  AddContacts(field, raceEnd, numbers, events);
  AddPenaltiesAndChat(field, numbers, events);
  // Events of the same millisecond keep the order they were added in. An unstable sort could order
  // them differently from one library to another, and the file would no longer be the same
  // everywhere.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.ms < b.ms; });

  std::string xml;
  AppendHeader(xml, hours);
  xml += "<Stream>\n";
  for (const Event& event : events) xml += event.element;
  xml += "</Stream>\n<MostLapsCompleted>" + std::to_string(field.front().laps.size()) +
         "</MostLapsCompleted>\n";
  int placeInFile = 0;
  for (const Car& car : field) AppendDriver(xml, car, ++placeInFile);
  xml += "</Race>\n</RaceResults>\n</rFactorXML>\n";
  return xml;
}

}  // namespace pitboard
