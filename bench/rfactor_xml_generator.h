#pragma once

#include <string>

namespace pitboard {

// The endurance race the XML bench reads: 60 cars for 6 hours.
inline constexpr int ENDURANCE_CARS = 60;
inline constexpr int ENDURANCE_HOURS = 6;

// A race results file in the shape rFactor 2 and Le Mans Ultimate write it: an
// <rFactorXML> document with a DOCTYPE, a header, and one <Race> whose <Stream>
// holds a Score event a sector of every car, the contacts they report (each
// several times, from both cars), penalties and chat, then a <Driver> block a
// car. Cars run in three classes at three paces for `hours` hours; each stops
// for fuel and tyres every dozen laps or so, changes driver every other stop
// (<Swap>), and has sectors, top speed, fuel and compounds on every lap, now and
// then a lap without a time. A few cars retire, one is disqualified, and the
// file's <Position> is written as the cars stand in the file, not as they
// finished. The same arguments always give the same bytes.
std::string GenerateRfactorXml(int cars, int hours);

}  // namespace pitboard
