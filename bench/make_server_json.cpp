// pitboard_make_server_json FORMAT CARS MINUTES: writes a generated race results
// file of a dedicated server (acc, ac or raceroom) to standard output, for
// timing `pitboard json` on it.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "server_json_generator.h"

namespace {

constexpr int MAX_CARS = 200;
constexpr int MAX_MINUTES = 24 * 60;

// A whole decimal number from `low` to `high`, or -1.
int ReadCount(const char* text, int low, int high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return -1;
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<pitboard::ServerFormat> format =
      argc == 4 ? pitboard::ServerFormatNamed(argv[1]) : std::nullopt;
  const int cars = argc == 4 ? ReadCount(argv[2], 1, MAX_CARS) : -1;
  const int minutes = argc == 4 ? ReadCount(argv[3], 1, MAX_MINUTES) : -1;
  if (!format || cars < 0 || minutes < 0) {
    std::fprintf(stderr,
                 "usage: pitboard_make_server_json acc|ac|raceroom CARS MINUTES"
                 "  (1 to %d cars, 1 to %d minutes)\n",
                 MAX_CARS, MAX_MINUTES);
    return 2;
  }
  const std::string file = pitboard::GenerateServerJson(*format, cars, minutes);
  if (std::fwrite(file.data(), 1, file.size(), stdout) != file.size() || std::fflush(stdout) != 0) {
    std::perror("pitboard_make_server_json");
    return 1;
  }
  return 0;
}
