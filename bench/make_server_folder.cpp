// pitboard_make_server_folder EXAMPLES FOLDER FILES DRIVERS: writes the results
// folder of a busy public server into FOLDER (made when missing), from the real
// files under EXAMPLES (the repository's examples/reallogs), for timing
// `pitboard site` and its watch on it (bench/hub_scale). Prints the name of
// the newest file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "server_folder_generator.h"

namespace {

constexpr int MAX_FILES = 1000000;
// A hundred people a game, more than a field of any of the files.
constexpr int MIN_DRIVERS = 600;
constexpr int MAX_DRIVERS = 100000;

// A whole decimal number from `low` to `high`, or -1.
int ReadCount(const char* text, int low, int high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return -1;
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  const int files = argc == 5 ? ReadCount(argv[3], 1, MAX_FILES) : -1;
  const int drivers = argc == 5 ? ReadCount(argv[4], MIN_DRIVERS, MAX_DRIVERS) : -1;
  if (files < 0 || drivers < 0) {
    std::fprintf(stderr,
                 "usage: pitboard_make_server_folder EXAMPLES FOLDER FILES DRIVERS"
                 "  (1 to %d files, %d to %d drivers)\n",
                 MAX_FILES, MIN_DRIVERS, MAX_DRIVERS);
    return 2;
  }
  std::error_code made;
  std::filesystem::create_directories(argv[2], made);
  std::string problem;
  const std::string last = pitboard::WriteServerFolder(argv[1], argv[2], files, drivers, problem);
  if (!problem.empty()) {
    std::fprintf(stderr, "pitboard_make_server_folder: %s\n", problem.c_str());
    return 1;
  }
  std::printf("%s\n", last.c_str());
  return 0;
}
