// The second file without the clash: its type has a name of its own.
#include <cstddef>
#include <string>
#include <vector>

namespace pitboard {

struct NoClash {
  int startLap;
  int endLap;
  std::string driver;
  std::string car;
};

std::size_t CountSecond(const std::vector<NoClash>& clashes) { return clashes.size(); }

}  // namespace pitboard
