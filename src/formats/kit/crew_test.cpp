/*
 * Checks how a car's crew is set, either from stints given by lap number (SetCrewByStints) or from
 * a list of names that the laps point into (SetCrew). The tests build a DriverResult, pass it in
 * to be changed in place, and compare the car's name, its drivers and the driver index of its
 * laps. DriversOf and LapDrivers flatten the last two into short strings, so one table row can
 * hold a whole expected crew.
 */
#include "formats/kit/crew.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

// A car named `name` with `laps` lap records, numbered 1, 2, ...
DriverResult Car(const std::string& name, int laps, std::vector<int>& numbers) {
  DriverResult car;
  car.name = name;
  car.laps = laps;
  car.lapTimes.resize(static_cast<std::size_t>(laps));
  // Emptied first, so that numbers[i] is the number of lapTimes[i] whatever the caller's vector
  // held before.
  numbers.clear();
  for (int lap = 1; lap <= laps; ++lap) numbers.push_back(lap);
  return car;
}

// "name:laps" for each driver.
std::string DriversOf(const DriverResult& car) {
  std::string text;
  for (const CarDriver& driver : car.drivers) {
    if (!text.empty()) text += " ";
    text.append(driver.name).append(":").append(std::to_string(driver.laps));
  }
  return text;
}

// Each lap's driver index, "-" for none.
std::string LapDrivers(const DriverResult& car) {
  std::string text;
  // Indexes are written without a separator, so one character stands for one lap only while a crew
  // has at most ten drivers.
  for (const LapResult& lap : car.lapTimes) text += lap.driver ? std::to_string(*lap.driver) : "-";
  return text;
}

TEST(CrewTest, SharedCarsByTheirStints) {
  struct Case {
    std::string what;
    std::vector<CrewStint> stints;
    std::string name, drivers, lapDrivers;
  };
  // In the second row both stints claim lap 5: B starts later, so A keeps laps 1 to 4 and B has 5
  // to 10. In the third the nameless stint counts for nobody, B without an end runs on to lap 10,
  // and C without a start gets no lap but stays in the crew, listed last.
  const Case cases[] = {
      {"stints as rFactor 2 writes them, a driver back for a second stint",
       {{1, 3, "Paul Schuman"}, {4, 5, "Malek1th"}, {6, 8, "Nick Woodbury"}, {9, 10, "Malek1th"}},
       "Paul Schuman / Malek1th / Nick Woodbury",
       "Paul Schuman:3 Malek1th:4 Nick Woodbury:3",
       "0001122211"},
      {"stints in the file out of order, meeting on a lap: the later one has it",
       {{5, 10, "B"}, {1, 5, "A"}},
       "A / B",
       "A:4 B:6",
       "0000111111"},
      {"an empty swap and stints without a start",
       {{1, 10, ""}, {std::nullopt, std::nullopt, "C"}, {1, 4, "A"}, {5, std::nullopt, "B"}},
       "A / B / C",
       "A:4 B:6 C:0",
       "0000111111"},
      {"laps no stint covers", {{2, 3, "A"}, {6, 7, "B"}}, "A / B", "A:2 B:2", "-00--11---"},
      {"one driver only: the car keeps its own name",
       {{1, 10, "Tig"}},
       "Malek1th",
       "",
       "----------"},
      {"no stint", {}, "Malek1th", "", "----------"},
  };
  for (const Case& c : cases) {
    std::vector<int> numbers;
    DriverResult car = Car("Malek1th", 10, numbers);
    SetCrewByStints(car, c.stints, numbers);
    EXPECT_EQ(car.name, c.name) << c.what;
    EXPECT_EQ(DriversOf(car), c.drivers) << c.what;
    EXPECT_EQ(LapDrivers(car), c.lapDrivers) << c.what;
  }
}

TEST(CrewTest, LapsGoByTheirNumbers) {
  std::vector<int> numbers;
  DriverResult car = Car("", 3, numbers);
  numbers = {7, 8, 9};  // a driver who reconnected: his laps go on from 7
  // Stints are matched with the numbers 7, 8 and 9, so lap 7 is A's and the other two are B's.
  // Matched by place (1, 2, 3), all three laps would fall to A.
  SetCrewByStints(car, {{1, 7, "A"}, {8, 20, "B"}}, numbers);
  EXPECT_EQ(LapDrivers(car), "011");
  EXPECT_EQ(DriversOf(car), "A:1 B:2");
}

TEST(CrewTest, WithoutLapRecordsTheStintsCount) {
  std::vector<int> numbers;
  DriverResult car = Car("", 0, numbers);
  car.laps = 12;
  // With no lap records the lengths of the stints are added up, both ends included: 5 for A, 12 -
  // 6 + 1 = 7 for B. A's second stint ends before it starts and adds nothing. C's ends at the
  // largest int, and 2147483647 - 2147483 + 1 = 2145336165 must come out without overflow.
  SetCrewByStints(car, {{1, 5, "A"}, {6, 12, "B"}, {9, 2, "A"}, {2147483, 2147483647, "C"}},
                  numbers);
  EXPECT_EQ(DriversOf(car), "A:5 B:7 C:2145336165");
  EXPECT_EQ(car.name, "A / B / C");
}

TEST(CrewTest, ACarWithoutANameTakesItsOneDriver) {
  std::vector<int> numbers;
  DriverResult car = Car("", 2, numbers);
  SetCrewByStints(car, {{1, 2, "Solo"}}, numbers);
  // The driver's name is taken because the car had none; in the table above, a car already named
  // keeps its own name.
  EXPECT_EQ(car.name, "Solo");
  EXPECT_TRUE(car.drivers.empty());
}

TEST(CrewTest, LapsCountForTheDriverTheyName) {
  struct Case {
    std::string what;
    std::vector<std::string> names;
    std::vector<std::optional<int>> lapDrivers;
    std::string name, drivers, lapDriversAfter;
  };
  // Indexes 2 and -1 point outside two names, so those laps lose their driver, while B stays in
  // the crew with no lap. With fewer than two names there is no crew to tell apart: the drivers
  // stay empty and even a valid index 0 is cleared.
  const Case cases[] = {
      {"two drivers", {"A", "B"}, {0, 1, 1, std::nullopt}, "A / B", "A:1 B:2", "011-"},
      {"an index out of range names nobody", {"A", "B"}, {0, 2, -1}, "A / B", "A:1 B:0", "0--"},
      {"one driver: no lap names him", {"Solo"}, {0, 0}, "Solo", "", "--"},
      {"nobody", {}, {0}, "", "", "-"},
  };
  for (const Case& c : cases) {
    DriverResult car;
    // A name set beforehand shows that SetCrew replaces it, even with an empty one when there are
    // no names.
    car.name = "before";
    for (const std::optional<int>& driver : c.lapDrivers)
      car.lapTimes.emplace_back().driver = driver;
    SetCrew(car, c.names);
    EXPECT_EQ(car.name, c.name) << c.what;
    EXPECT_EQ(DriversOf(car), c.drivers) << c.what;
    EXPECT_EQ(LapDrivers(car), c.lapDriversAfter) << c.what;
  }
}

}  // namespace
}  // namespace pitboard
