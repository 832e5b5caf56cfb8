// The other half of the deliberate clash: the same name, another layout.
#include <cstddef>
#include <string>
#include <vector>

namespace pitboard {

struct Clash {
  int startLap;
  int endLap;
  std::string driver;
  std::string car;
};

std::size_t CountSecond(const std::vector<Clash>& clashes) { return clashes.size(); }

}  // namespace pitboard
