// pitboard_make_rfactor_xml [CARS HOURS]: writes a generated rFactor 2 / Le Mans
// Ultimate race results file to standard output (by default 60 cars, 6 hours),
// for timing the pitboard command on an XML file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "rfactor_xml_generator.h"

namespace {

constexpr int MAX_CARS = 200;
constexpr int MAX_HOURS = 24;

// A whole decimal number from `low` to `high`, or -1.
int ReadCount(const char* text, int low, int high) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return -1;
  return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
  int cars = pitboard::ENDURANCE_CARS;
  int hours = pitboard::ENDURANCE_HOURS;
  if (argc == 3) {
    cars = ReadCount(argv[1], 1, MAX_CARS);
    hours = ReadCount(argv[2], 1, MAX_HOURS);
  }
  if ((argc != 1 && argc != 3) || cars < 0 || hours < 0) {
    std::fprintf(stderr,
                 "usage: pitboard_make_rfactor_xml [CARS HOURS]  (1 to %d cars, 1 to %d hours)\n",
                 MAX_CARS, MAX_HOURS);
    return 2;
  }
  const std::string xml = pitboard::GenerateRfactorXml(cars, hours);
  if (std::fwrite(xml.data(), 1, xml.size(), stdout) != xml.size() || std::fflush(stdout) != 0) {
    std::perror("pitboard_make_rfactor_xml");
    return 1;
  }
  return 0;
}
