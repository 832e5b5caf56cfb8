#include "site/class_groups.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/detail_sessions.h"

namespace pitboard {
namespace {

// A session of drivers "1", "2", ... in that order with the classes and
// categories given ("" for none), each a second slower than the one before.
Session SessionOf(const std::vector<std::string>& classes,
                  const std::vector<std::string>& categories) {
  Session session;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    DriverResult driver;
    driver.name = std::to_string(i + 1);
    driver.position = static_cast<int>(i + 1);
    driver.bestLapMs = 100000 + static_cast<int64_t>(i) * 1000;
    if (!classes[i].empty()) driver.carClass = classes[i];
    if (!categories[i].empty()) driver.category = categories[i];
    session.results.push_back(driver);
  }
  return session;
}

TEST(ClassGroupsTest, CarsRaceInClassesElseInCategories) {
  struct Case {
    const char* name;
    std::vector<std::string> classes;
    std::vector<std::string> categories;
    std::vector<std::string> groups;  // in the order of their first car
    bool byCategory;
    bool showsBeside;
  };
  const Case cases[] = {
      {"the text logs: neither", {"", ""}, {"", ""}, {}, false, false},
      {"one class is no group", {"GT3", "GT3"}, {"", ""}, {}, false, false},
      {"two classes", {"GT4", "GT3", "GT4"}, {"", "", ""}, {"GT4", "GT3"}, false, false},
      {"a car without a class in a field of classes",
       {"GT3", "", "GT4"},
       {"", "", ""},
       {"GT3", "GT4"},
       false,
       false},
      {"one class, cups", {"GT3", "GT3", "GT3"}, {"Am", "Pro", "Am"}, {"Am", "Pro"}, true, true},
      {"classes and cups: the classes",
       {"GT3", "GT4"},
       {"Pro", "Pro"},
       {"GT3", "GT4"},
       false,
       true},
      {"cups without a class", {"", ""}, {"Pro", "Am"}, {"Pro", "Am"}, true, false},
  };
  for (const Case& c : cases) {
    const Session session = SessionOf(c.classes, c.categories);
    const ClassGroups groups(session);
    EXPECT_EQ(groups.Names(), c.groups) << c.name;
    EXPECT_EQ(groups.Grouped(), c.groups.size() > 1) << c.name;
    EXPECT_EQ(groups.ByCategory(), c.byCategory) << c.name;
    EXPECT_EQ(groups.ShowsBeside(), c.showsBeside) << c.name;
  }
}

TEST(ClassGroupsTest, PlacesFastestLapsAndBandsAreEachGroupsOwn) {
  const Session session = SessionOf({"GT4", "GT3", "", "GT4", "GT3"}, {"", "", "", "", ""});
  const ClassGroups groups(session);
  const std::vector<DriverResult>& cars = session.results;
  EXPECT_EQ(groups.PlaceOf(cars[0]), 1);
  EXPECT_EQ(groups.PlaceOf(cars[3]), 2);
  EXPECT_EQ(groups.PlaceOf(cars[4]), 2);
  EXPECT_EQ(groups.PlaceOf(cars[2]), std::nullopt);
  EXPECT_EQ(groups.FastestOf(cars[3]), 100000);
  EXPECT_EQ(groups.FastestOf(cars[4]), 101000);
  EXPECT_EQ(groups.FastestOf(cars[2]), std::nullopt);
  EXPECT_EQ(groups.BandOf(cars[3]), "k0");
  EXPECT_EQ(groups.BandOf(cars[1]), "k1");
  EXPECT_EQ(groups.BandOf(cars[2]), "");
  EXPECT_EQ(ClassGroups::BandClass(ClassGroups::CLASS_BANDS + 1), "k1");  // colours come round
}

// The LMGT3 cars of the sample race: sixth, seventh, eighth and tenth overall,
// from the seventh, eighth, tenth and ninth places of the grid.
TEST(ClassGroupsTest, AGroupsSessionPlacesItsCarsAmongThemselves) {
  const Session race = testing::SampleMulticlassRace();
  const ClassGroups groups(race);
  ASSERT_EQ(groups.Names(), (std::vector<std::string>{"Hypercar", "LMP2", "LMGT3"}));
  const GroupSession gt3 = SessionOfGroup(race, groups, 2);
  const std::vector<DriverResult>& cars = gt3.session.results;
  ASSERT_EQ(cars.size(), 4u);
  EXPECT_EQ(gt3.overall, (std::vector<int>{6, 7, 8, 10}));
  for (std::size_t i = 0; i < cars.size(); ++i) {
    EXPECT_EQ(cars[i].position, static_cast<int>(i + 1)) << cars[i].name;
    EXPECT_EQ(cars[i].grid, (std::vector<int>{1, 2, 4, 3})[i]) << cars[i].name;
    EXPECT_EQ(cars[i].positionsGained, *cars[i].grid - cars[i].position) << cars[i].name;
  }
  // Gaps to the class's winner, on his lap, not to the race's.
  EXPECT_FALSE(cars[0].gapMs);
  EXPECT_EQ(cars[0].gapLaps, 0);
  EXPECT_EQ(cars[1].gapMs, *cars[1].raceTimeMs - *cars[0].raceTimeMs);
  EXPECT_EQ(cars[1].gapLaps, 0);
  EXPECT_EQ(cars[3].gapLaps, cars[0].laps - cars[3].laps);
  // Each lap's places run from 1 among the class's cars, and the class's laps are led once each.
  int led = 0;
  for (const DriverResult& car : cars) led += car.lapsLed.value_or(0);
  EXPECT_EQ(led, cars[0].laps);
  for (int lap = 0; lap < cars[0].laps; ++lap) {
    std::set<int> places;
    for (const DriverResult& car : cars) {
      if (lap < static_cast<int>(car.lapTimes.size())) places.insert(*car.lapTimes[lap].position);
    }
    EXPECT_EQ(*places.begin(), 1) << "lap " << lap + 1;
    EXPECT_EQ(*places.rbegin(), static_cast<int>(places.size())) << "lap " << lap + 1;
  }
  // The whole race is left as it was.
  EXPECT_EQ(race.results[5].position, 6);
  EXPECT_EQ(race.results[5].grid, 7);
}

}  // namespace
}  // namespace pitboard
