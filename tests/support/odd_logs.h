#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pitboard {

// Small logs and odd bytes for the tests that feed the readers what no game
// writes. LF line ends, as a log copied between systems may have.

inline const std::string MONZA_SCENE = "Scene=GAMEDATA\\LOCATIONS\\Monza\\Monza.TRK\n";

// A log with `slots` as its slot section. GT Legends logs are never offered the
// qualifying import, GTR logs without "QualTime=" lines are.
inline std::string Log(const std::string& slots, const std::string& scene = MONZA_SCENE,
                       const std::string& game = "GT Legends") {
  return "[Header]\nGame=" + game + "\nVersion=1.0\nTimeString=2007/01/23 12:00:00\n" + scene +
         slots + "[END]\n";
}

inline std::string Driver(int slot, const std::string& lines = "Laps=1\n") {
  return "[Slot" + std::to_string(slot) + "]\nDriver=D" + std::to_string(slot) + "\n" + lines;
}

inline std::string Drivers(int count) {
  std::string slots;
  for (int slot = 0; slot < count; ++slot) slots += Driver(slot);
  return Log(slots);
}

// Two drivers of `laps` laps of 1:50.000 each, but one of 1:40.000 at index
// `fastest`; the first finishes.
inline std::string LongRace(int laps, int fastest = -1) {
  std::string lines = "Laps=" + std::to_string(laps) + "\n";
  for (int lap = 0; lap < laps; ++lap) {
    lines += "Lap=(" + std::to_string(lap) + ",0.000," +
             (lap == fastest ? "1:40.000" : "1:50.000") + ")\n";
  }
  return Log(Driver(1, lines + "RaceTime=9:00:00.000\n") + Driver(2, lines));
}

// `size` bytes of noise, the same on every run.
inline std::string BinaryBytes(std::size_t size) {
  std::string bytes(size, '\0');
  uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245 + 12345;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

// `log` with every line ending in a lone CR.
inline std::string WithCrLineEnds(std::string log) {
  for (char& byte : log) {
    if (byte == '\n') byte = '\r';
  }
  return log;
}

}  // namespace pitboard
