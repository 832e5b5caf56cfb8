// pitboard_make_log DRIVERS LAPS: writes a generated race result log to standard
// output, for timing the pitboard command on a file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "log_generator.h"
#include "model/result_model.h"

namespace {

// A whole decimal number from `low` to `high`, or -1.
int ReadCount(const char* text, int low, int high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return -1;
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  const int drivers = argc == 3 ? ReadCount(argv[1], 1, pitboard::SLOT_CAPACITY) : -1;
  const int laps = argc == 3 ? ReadCount(argv[2], 0, pitboard::LAP_CELLS) : -1;
  if (drivers < 0 || laps < 0) {
    std::fprintf(stderr, "usage: pitboard_make_log DRIVERS LAPS  (1 to %d drivers, 0 to %d laps)\n",
                 pitboard::SLOT_CAPACITY, pitboard::LAP_CELLS);
    return 2;
  }
  const std::string log = pitboard::GenerateRaceLog(drivers, laps);
  if (std::fwrite(log.data(), 1, log.size(), stdout) != log.size() || std::fflush(stdout) != 0) {
    std::perror("pitboard_make_log");
    return 1;
  }
  return 0;
}
