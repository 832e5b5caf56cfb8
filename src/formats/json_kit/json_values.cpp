/*
 * Turns values of a parsed JSON document into plain typed optionals. Member hands back a pointer
 * into the document or null, and the value readers take such a pointer and read null as absent, so
 * lookups and conversions chain without checks between them. TimeOf narrows what IntegerOf gives,
 * and KindFromFileSuffix runs FileStem, then KindFromWord. The pointers last no longer than the
 * document they point into.
 */
#include "formats/json_kit/json_values.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "session/log_values.h"

namespace pitboard {

const Json* Member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

const Json* Member(const Json& object, std::string_view first, std::string_view second) {
  const Json* outer = Member(object, first);
  return outer ? Member(*outer, second) : nullptr;
}

std::optional<int64_t> IntegerOf(const Json* value) {
  if (!value) return std::nullopt;
  // The library counts unsigned numbers as integers too; they are kept out here because one above
  // int64's range would come back changed.
  if (value->is_number_integer() && !value->is_number_unsigned()) return value->get<int64_t>();
  if (value->is_number_unsigned()) {
    const auto number = value->get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(number);
  }
  if (!value->is_number_float()) return std::nullopt;
  // Bounds that doubles hold exactly: 2^63 is one past int64's largest value.
  constexpr double BOUND = 9223372036854775808.0;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
  const double rounded = std::nearbyint(value->get<double>());
  // Must come before the cast, which is undefined for a double out of int64's range.
  if (!(rounded >= -BOUND && rounded < BOUND)) return std::nullopt;  // NaN fails too
  return static_cast<int64_t>(rounded);
}

std::optional<std::string> TextOf(const Json* value) {
  if (!value || !value->is_string()) return std::nullopt;
  const std::string_view text = TrimBlanks(value->get_ref<const std::string&>());
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

std::optional<bool> FlagOf(const Json* value) {
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<int32_t> TimeOf(const Json* value, int64_t noTimeFrom) {
  const std::optional<int64_t> ms = IntegerOf(value);
  if (!ms || *ms <= 0 || *ms >= noTimeFrom || *ms > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*ms);
}

const std::vector<Json>& ElementsOf(const Json* value) {
  // Static, so that the reference returned outlives the call.
  static const std::vector<Json> NONE;
  if (!value || !value->is_array()) return NONE;
  return value->get_ref<const Json::array_t&>();
}

std::string_view FileStem(std::string_view file) {
  const std::size_t folder = file.find_last_of("/\\");
  if (folder != std::string_view::npos) file.remove_prefix(folder + 1);
  // Folders go first, so a dot in a folder's name cuts nothing: "v1.2/race" gives "race". Without
  // a dot the whole name stays.
  return file.substr(0, file.rfind('.'));
}

std::optional<SessionKind> KindFromWord(std::string_view word) {
  std::string name(word);
  // "FP2" becomes "FP"; a word of digits alone becomes empty and names no kind.
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
    name.pop_back();
  }
  for (char& letter : name) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }
  if (name == "R" || name == "RACE") return SessionKind::Race;
  if (name == "Q" || name == "QUALIFY") return SessionKind::Qualifying;
  if (name == "FP" || name == "PRACTICE") return SessionKind::Practice;
  if (name == "WARMUP") return SessionKind::Warmup;
  return std::nullopt;
}

std::optional<SessionKind> KindFromFileSuffix(std::string_view file) {
  const std::string_view stem = FileStem(file);
  // Without a "_", npos + 1 wraps to 0 and the whole stem is the word: "R.json" is a race.
  return KindFromWord(stem.substr(stem.rfind('_') + 1));
}

}  // namespace pitboard
