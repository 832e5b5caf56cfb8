// pitboard_make_sms_stats EVENTS CARS LAPS: writes a generated stats file of an
// Automobilista 2 server to standard output, for timing `pitboard json` on it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sms_stats_generator.h"

namespace {

constexpr int MAX_EVENTS = 500;
constexpr int MAX_CARS = 64;
constexpr int MAX_LAPS = 1000;

// A whole decimal number from `low` to `high`, or -1.
int ReadCount(const char* text, int low, int high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return -1;
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  const int events = argc == 4 ? ReadCount(argv[1], 1, MAX_EVENTS) : -1;
  const int cars = argc == 4 ? ReadCount(argv[2], 3, MAX_CARS) : -1;
  const int laps = argc == 4 ? ReadCount(argv[3], 2, MAX_LAPS) : -1;
  if (events < 0 || cars < 0 || laps < 0) {
    std::fprintf(stderr,
                 "usage: pitboard_make_sms_stats EVENTS CARS LAPS"
                 "  (1 to %d events, 3 to %d cars, 2 to %d laps)\n",
                 MAX_EVENTS, MAX_CARS, MAX_LAPS);
    return 2;
  }
  const std::string file = pitboard::GenerateSmsStats(events, cars, laps);
  if (std::fwrite(file.data(), 1, file.size(), stdout) != file.size() || std::fflush(stdout) != 0) {
    std::perror("pitboard_make_sms_stats");
    return 1;
  }
  return 0;
}
