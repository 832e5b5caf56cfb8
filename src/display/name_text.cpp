/*
 * Puts a name on one line in a single pass over its bytes.
 */
#include "display/name_text.h"

namespace pitboard {
namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7F;

bool IsControl(char c) {
  // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
  // characters.
  const auto byte = static_cast<unsigned char>(c);
  return byte < FIRST_PRINTABLE || byte == DELETE;
}

}  // namespace

std::string OneLineName(std::string_view name) {
  std::string line;
  bool gap = false;
  for (const char c : name) {
    if (IsControl(c)) {
      // The space waits for the next kept character, so a run at the end adds none.
      gap = !line.empty();
      continue;
    }
    if (gap) line.push_back(' ');
    gap = false;
    line.push_back(c);
  }
  return line;
}

}  // namespace pitboard
