/*
 * Builds a race result log in one string: a fixed header, one section per driver, an end marker.
 * GenerateRaceLog hands the same Numbers by reference to the sections in turn, so a value depends
 * on the draws before it, and adding, dropping or moving a draw changes the rest of the log. Times
 * stay whole milliseconds until ShortTime, LongTime or Seconds turns them into text.
 */
#include "log_generator.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string_view>

namespace pitboard {
namespace {

constexpr std::array<std::string_view, 10> FIRST_NAMES = {
    "Anna", "Bert", "Carl", "Dora", "Emil", "Fritz", "Greta", "Hans", "Ines", "Jonas"};
constexpr std::array<std::string_view, 10> LAST_NAMES = {
    "Berg", "Dunn", "Falk", "Hagen", "Ivarsson", "Jansen", "Krause", "Lund", "Meyer", "Nyberg"};
constexpr std::array<std::string_view, 6> VEHICLES = {
    "Ferrari 550 Maranello", "Saleen S7R",         "Lister Storm GT",
    "Chrysler Viper GTS-R",  "Porsche 996 GT3-RS", "Morgan Aero 8"};

}  // namespace

uint32_t Numbers::Below(uint32_t bound) {
  // Unsigned arithmetic wraps at 2^32 by the language's rules, which keeps the sequence the same
  // across platforms. The low bits of such a generator repeat after few steps, so the result drops
  // eight of them; `bound` must not be 0.
  m_state = m_state * 1664525u + 1013904223u;
  return (m_state >> 8) % bound;
}

std::string ShortTime(int64_t ms) {
  char text[32];
  // Minutes run on past 59: 3723004 gives "62:03.004".
  std::snprintf(text, sizeof text, "%d:%02d.%03d", static_cast<int>(ms / 60000),
                static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
  return text;
}

std::string LongTime(int64_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%d:%02d:%02d.%03d", static_cast<int>(ms / 3600000),
                static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                static_cast<int>(ms % 1000));
  return text;
}

std::string Seconds(int64_t ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%03d", static_cast<long long>(ms / 1000),
                static_cast<int>(ms % 1000));
  return text;
}

namespace {

void AppendHeader(std::string& log, int laps) {
  log += "//[[gMa1.000f (c)2004    ]] [[";
  // Appended by count, because a literal with NULs in it would end at the first one.
  log.append(12, '\0');
  log +=
      "]]\r\n"
      "\r\n"
      "[Header]\r\n"
      "Game=GTR\r\n"
      "Version=1.100\r\n"
      "TimeString=2007/01/23 14:30:00\r\n"
      "Aids=PlayerControl=0 Steering=1 Braking=0 Stability=0 Traction=1 ABS=1 Spin=0\r\n"
      "\r\n"
      "[Race]\r\n"
      "RaceMode=5\r\n"
      "RaceLength=" +
      std::to_string(laps) +
      " laps\r\n"
      "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza.TRK\r\n"
      "AIDB=GAMEDATA\\LOCATIONS\\Monza\\Monza.AIW\r\n"
      "\r\n";
}

void AppendDriver(std::string& log, int slot, int laps, Numbers& numbers) {
  // Each driver has a pace of his own; every lap varies around it by up to two
  // seconds, and now and then a slow lap in traffic.
  const int64_t pace = 108000 + numbers.Below(4000);
  // Shifts the last name by one after ten slots, so slot 0 is Anna Berg and slot 10 Anna Dunn; the
  // pairs stay distinct for slots below 100.
  const std::string_view lastName =
      LAST_NAMES[(slot / FIRST_NAMES.size() + slot) % LAST_NAMES.size()];
  char line[64];
  std::snprintf(line, sizeof line, "[Slot%03d]\r\n", slot);
  log += line;
  log += "Driver=";
  log += FIRST_NAMES[slot % FIRST_NAMES.size()];
  log += ' ';
  log += lastName;
  if (slot == 13) log += " & Sons";  // a name with markup in it, escaped on the page
  log += "\r\nLobby Username=";
  log += lastName;
  log += std::to_string(slot);
  log += "\r\nVehicle=";
  log += VEHICLES[slot % VEHICLES.size()];
  log += "\r\nTeam=Team ";
  log += LAST_NAMES[slot % LAST_NAMES.size()];
  log += "\r\nVehicleNumber=" + std::to_string(slot + 1);
  log += "\r\nQualTime=" + ShortTime(pace - 1500 + numbers.Below(3000));
  log += "\r\nLaps=" + std::to_string(laps);
  log += "\r\nLapDistanceTravelled=" + std::to_string(5793 * laps + numbers.Below(900)) + ".4\r\n";

  int64_t elapsed = 0;
  int64_t best = 0;
  for (int lap = 0; lap < laps; ++lap) {
    int64_t time = pace - 1000 + numbers.Below(2000);
    if (numbers.Below(20) == 0) time += 3000 + numbers.Below(5000);
    if (lap == 0) time += 8000;  // the standing start
    if (best == 0 || time < best) best = time;
    // `elapsed` is still the sum of the laps before this one: after a first lap of 117250 ms the
    // second line carries "117.250".
    log += "Lap=(" + std::to_string(lap) + ", " + (lap == 0 ? "-1.000" : Seconds(elapsed)) + ", " +
           ShortTime(time) + ")\r\n";
    elapsed += time;
  }
  log += "BestLap=" + (laps > 0 ? ShortTime(best) : std::string("--")) + "\r\n";
  log += "RaceTime=" + LongTime(elapsed) + "\r\n";
  log += "Penalty=0\r\nTotal Fines=0\r\n\r\n";
}

}  // namespace

std::string GenerateRaceLog(int drivers, int laps) {
  std::string log;
  log.reserve(512 +
              static_cast<std::size_t>(drivers) * (256 + static_cast<std::size_t>(laps) * 32));
  AppendHeader(log, laps);
  Numbers numbers(20070123u);
  // The sections stand in an order of their own: slot numbers stepped by a
  // number that shares no factor with the count visit every slot once.
  int step = 7;
  while (drivers > 0 && std::gcd(step, drivers) != 1) ++step;
  // With 14 drivers, 7 and 8 share a factor with the count, so step 9 visits 0, 9, 4, 13 and so
  // on. The search needs its test for `drivers` above 0, as gcd(step, 0) is step and it would not
  // end.
  for (int i = 0; i < drivers; ++i) AppendDriver(log, (i * step) % drivers, laps, numbers);
  log += "[END]\r\n\r\n";
  return log;
}

}  // namespace pitboard
