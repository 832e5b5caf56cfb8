/*
 * Turns one car's line of an Assetto Corsa Competizione results file into an AccLine, and works
 * out a session's kind from its type and file name. ReadAccLine passes one DriverResult through
 * the helpers, which fill in the car's details and a lone driver's account, while the drivers'
 * names are returned apart from it in `crew`. A value that is missing or out of range leaves its
 * field unset and doesn't reject the line.
 */
#include "formats/server_json/acc_line.h"

#include <limits>
#include <utility>

#include "formats/server_json/acc_car_models.h"

namespace pitboard {
namespace {

// The game's session type numbers, where a version writes a number.
constexpr int64_t PRACTICE_NUMBER = 0;
constexpr int64_t QUALIFYING_NUMBER = 4;
constexpr int64_t RACE_NUMBER = 10;

// `cupCategory`: the cups ACC leagues race as classes.
constexpr std::string_view CUP_CATEGORIES[] = {"Pro", "ProAm", "Am", "Silver", "National"};

// "First Last"; the short name never stands for a name.
std::string DriverName(const Json& driver) {
  std::vector<std::string> parts;
  for (const std::string_view key : {"firstName", "lastName"}) {
    if (std::optional<std::string> part = TextOf(Member(driver, key))) parts.push_back(*part);
  }
  std::string name;
  // The space goes in front of a part once there is text before it, so a missing first or last
  // name leaves no stray space. With both missing the name is empty.
  for (const std::string& part : parts) name.append(name.empty() ? "" : " ").append(part);
  return name;
}

std::optional<std::string> CupCategory(const Json* value) {
  const std::optional<int64_t> number = IntegerOf(value);
  if (!number) return std::nullopt;
  // Both ends are checked before the number is used as an index: 0 gives "Pro", 4 gives
  // "National", and 5 falls through to "Category 5".
  if (*number >= 0 && *number < static_cast<int64_t>(std::size(CUP_CATEGORIES))) {
    return std::string(CUP_CATEGORIES[*number]);
  }
  return "Category " + std::to_string(*number);
}

// The names of a car's driver or drivers, and a lone driver's account.
std::vector<std::string> DriversOf(const Json& line, DriverResult& result) {
  const std::vector<Json>& drivers = ElementsOf(Member(line, "car", "drivers"));
  std::vector<std::string> names;
  for (const Json& driver : drivers) names.push_back(DriverName(driver));
  // A line whose car lists no drivers can still name the one who was in the car.
  if (names.empty()) {
    if (const Json* current = Member(line, "currentDriver")) names.push_back(DriverName(*current));
  }
  // Both sizes matter: a name taken from `currentDriver` makes one name while `drivers` is empty,
  // and `drivers[0]` would then not exist.
  if (names.size() == 1 && drivers.size() == 1) {
    result.player = TextOf(Member(drivers[0], "playerId"));
  }
  return names;
}

// The car's model, number, team, class and cup.
void SetCar(const Json& line, DriverResult& result) {
  const std::optional<int64_t> modelNumber = IntegerOf(Member(line, "car", "carModel"));
  const AccCarModel* model = modelNumber ? FindAccCarModel(*modelNumber) : nullptr;
  // A model number that the list lacks still shows up, as "Car " and the number, so such cars can
  // be told apart.
  if (model) {
    result.vehicle = std::string(model->name);
  } else if (modelNumber) {
    result.vehicle = "Car " + std::to_string(*modelNumber);
  }
  if (std::optional<int64_t> number = IntegerOf(Member(line, "car", "raceNumber"))) {
    result.vehicleNumber = std::to_string(*number);
  }
  result.team = TextOf(Member(line, "car", "teamName"));
  result.carClass = TextOf(Member(line, "car", "carGroup"));
  // The group written in the file goes first; the class from the model list just fills the gap.
  if (!result.carClass && model) result.carClass = std::string(model->carClass);
  result.category = CupCategory(Member(line, "car", "cupCategory"));
}

}  // namespace

AccLine ReadAccLine(const Json& line) {
  AccLine car;
  car.carId = IntegerOf(Member(line, "car", "carId"));
  DriverResult& result = car.result;
  // `slot` is an int, so an id outside its range stays in `carId` alone.
  if (car.carId && *car.carId >= 0 && *car.carId <= std::numeric_limits<int>::max()) {
    result.slot = static_cast<int>(*car.carId);
  }
  car.crew = DriversOf(line, result);
  SetCar(line, result);
  const std::optional<int64_t> lapCount = IntegerOf(Member(line, "timing", "lapCount"));
  // `lapCountGiven` tells a car with a count of zero laps from one whose count is missing or out
  // of range.
  if (lapCount && *lapCount >= 0 && *lapCount <= MAX_SESSION_LAPS) {
    result.laps = static_cast<int>(*lapCount);
    car.lapCountGiven = true;
  }
  result.loggedBestLapMs = TimeOf(Member(line, "timing", "bestLap"), ACC_NO_TIME_FROM);
  result.raceTimeMs = TimeOf(Member(line, "timing", "totalTime"), ACC_NO_TIME_FROM);
  return car;
}

std::optional<SessionKind> AccKindOfNumber(const Json& sessionType) {
  // -1 stands for a type that is no integer; it matches none of the cases and so ends in nullopt.
  switch (IntegerOf(&sessionType).value_or(-1)) {
    case PRACTICE_NUMBER:
      return SessionKind::Practice;
    case QUALIFYING_NUMBER:
      return SessionKind::Qualifying;
    case RACE_NUMBER:
      return SessionKind::Race;
  }
  return std::nullopt;
}

// Asks the word first, then the ending of the file name, and the number last. A file name that
// tells the kind therefore outranks a session type number.
std::optional<SessionKind> AccKindOf(const Json& sessionType, std::string_view file) {
  if (const std::optional<std::string> word = TextOf(&sessionType)) {
    if (const std::optional<SessionKind> kind = KindFromWord(*word)) return kind;
  }
  if (const std::optional<SessionKind> kind = KindFromFileSuffix(file)) return kind;
  return AccKindOfNumber(sessionType);
}

}  // namespace pitboard
