// One half of a deliberate clash: a type that another file of the same program
// defines differently under the same name, as two `pitboard::Stint` types once did.
#include <cstddef>
#include <string>
#include <vector>

namespace pitboard {

struct Clash {
  int startLap;
  std::string driver;
};

std::size_t CountFirst(const std::vector<Clash>& clashes) { return clashes.size(); }

}  // namespace pitboard

int main() { return 0; }
