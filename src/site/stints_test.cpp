#include "site/stints.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace pitboard {
namespace {

// A car's laps from one letter each: its tyres ("s" soft, "m" medium, "-"
// none named), upper case on a pit lap; a digit after it names the lap's
// driver. Lap times from 100 s up, lap 3 voided.
DriverResult CarOf(std::string_view laps) {
  DriverResult car;
  car.drivers = {{"Ana", 0}, {"Ben", 0}};
  int number = 0;
  for (std::size_t i = 0; i < laps.size(); ++i) {
    const char tyre = static_cast<char>(std::tolower(static_cast<unsigned char>(laps[i])));
    LapResult lap;
    lap.ms = 100000 + ++number;
    lap.valid = number != 3;
    lap.pit = laps[i] != tyre;
    if (tyre == 's') lap.compound = "Soft";
    if (tyre == 'm') lap.compound = "Medium";
    if (i + 1 < laps.size() && std::isdigit(static_cast<unsigned char>(laps[i + 1]))) {
      lap.driver = laps[++i] - '0';
    }
    car.lapTimes.push_back(lap);
  }
  return car;
}

// "1-3 Soft Ana pit best 100001 | 4-6 Medium Ben".
std::string StintsText(const std::vector<Stint>& stints) {
  std::ostringstream text;
  for (const Stint& stint : stints) {
    if (text.tellp() > 0) text << " | ";
    text << stint.firstLap << "-" << stint.lastLap;
    if (stint.compound) text << " " << *stint.compound;
    if (stint.driver) text << " " << *stint.driver;
    if (stint.endsInPit) text << " pit";
    if (stint.bestLapMs) text << " best " << *stint.bestLapMs;
  }
  return text.str();
}

TEST(StintsTest, AStintRunsToThePitsOrToAChangeOfDriverOrTyres) {
  struct Case {
    const char* laps;
    std::string stints;
  };
  const Case cases[] = {
      {"", ""},
      {"sss", "1-3 Soft best 100001"},
      {"ssSmmM", "1-3 Soft pit best 100001 | 4-6 Medium pit best 100004"},
      // The pit lap already on the new tyres still ends the stint it belongs to.
      {"ssMmm", "1-3 Soft pit best 100001 | 4-5 Medium best 100004"},
      // New tyres without a pit lap (a file that marks none) start a stint.
      {"ssmm", "1-2 Soft best 100001 | 3-4 Medium best 100004"},
      {"s0s0S0m1m1", "1-3 Soft Ana pit best 100001 | 4-5 Medium Ben best 100004"},
      // A driver change without a pit lap starts a stint too.
      {"s0s0s1s1", "1-2 Soft Ana best 100001 | 3-4 Soft Ben best 100004"},
      {"--P--", "1-3 pit best 100001 | 4-5 best 100004"},
      {"SSS", "1-1 Soft pit best 100001 | 2-2 Soft pit best 100002 | 3-3 Soft pit"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StintsText(StintsOf(CarOf(c.laps))), c.stints) << c.laps;
  }
}

TEST(StintsTest, ADriverNumberOutsideTheCarsDriversNamesNobody) {
  DriverResult car = CarOf("s0s");
  car.lapTimes[0].driver = 7;
  car.lapTimes[1].driver = -1;
  EXPECT_EQ(StintsText(StintsOf(car)), "1-2 Soft best 100001");
}

}  // namespace
}  // namespace pitboard
