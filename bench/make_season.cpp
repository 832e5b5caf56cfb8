// pitboard_make_season FOLDER [ROUNDS DRIVERS LAPS]: writes a generated season
// of RACE 07 logs and its league.toml into FOLDER (which must exist), for
// timing `pitboard site --league` and for the example league.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "season_generator.h"

namespace {

int ReadCount(const char* text, int low, int high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return -1;
  return static_cast<int>(value);
}

constexpr int MOST_ROUNDS = 99;
constexpr int MOST_DRIVERS = 96;
constexpr int MOST_LAPS = 300;

}  // namespace

int main(int argc, char** argv) {
  pitboard::SeasonShape shape;
  if (argc == 5) {
    shape.rounds = ReadCount(argv[2], 1, MOST_ROUNDS);
    shape.drivers = ReadCount(argv[3], 1, MOST_DRIVERS);
    shape.laps = ReadCount(argv[4], 1, MOST_LAPS);
  }
  if ((argc != 2 && argc != 5) || shape.rounds < 0 || shape.drivers < 0 || shape.laps < 0) {
    std::fprintf(stderr, "usage: pitboard_make_season FOLDER [ROUNDS DRIVERS LAPS]\n");
    return 2;
  }
  const std::filesystem::path folder(argv[1]);
  for (const pitboard::GeneratedFile& file : pitboard::GenerateSeason(shape)) {
    const std::filesystem::path path = folder / file.path;
    std::filesystem::create_directories(path.parent_path());
    std::FILE* out = std::fopen(path.string().c_str(), "wb");
    if (!out || std::fwrite(file.bytes.data(), 1, file.bytes.size(), out) != file.bytes.size() ||
        std::fclose(out) != 0) {
      std::perror(path.string().c_str());
      return 1;
    }
  }
  return 0;
}
