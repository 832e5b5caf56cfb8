/*
 * Reads values out of parsed JSON without throwing on a missing key or a wrong type: Member gives
 * a pointer that may be null, and the readers that take such a pointer turn null or an unfitting
 * value into nothing. Calls can therefore be nested, as in TextOf(Member(object, key)), with one
 * check at the end. The other functions build ISO dates and tell a session's kind from a word or a
 * file name.
 */
#include "formats/server_json/json_values.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr int FIRST_YEAR = 1900;
constexpr int LAST_YEAR = 9999;
constexpr int MONTHS = 12;
constexpr int HOURS = 24;
constexpr int MINUTES = 60;
constexpr int SECONDS = 60;

constexpr std::size_t YEAR_DIGITS = 4;

// `number` (not negative) in at least `digits` digits, zeros in front.
void AppendPadded(std::string& text, int number, std::size_t digits) {
  const std::string written = std::to_string(number);
  // For two digits, 3 becomes "03"; a number that is already long enough is written whole.
  if (written.size() < digits) text.append(digits - written.size(), '0');
  text.append(written);
}

// 2024 and 2000 are leap years, 2023 and 1900 are not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table.
int DaysIn(int year, int month) {
  constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

}  // namespace

// The pointer leads into `object` and is good only as long as that value lives unchanged.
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
  // is_number_integer is true for unsigned numbers as well, so they are kept out here and checked
  // against int64_t's range below.
  if (value->is_number_integer() && !value->is_number_unsigned()) return value->get<int64_t>();
  if (value->is_number_unsigned()) {
    const auto number = value->get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
    return static_cast<int64_t>(number);
  }
  if (!value->is_number_float()) return std::nullopt;
  // Bounds that doubles hold exactly: 2^63 is one past int64's largest value.
  constexpr double BOUND = 9223372036854775808.0;
  // Rounds to a whole number; in the default rounding mode halves go to the even neighbour, so 2.5
  // gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(value->get<double>());
  if (!(rounded >= -BOUND && rounded < BOUND)) return std::nullopt;  // NaN fails too
  return static_cast<int64_t>(rounded);
}

std::optional<std::string> TextOf(const Json* value) {
  if (!value || !value->is_string()) return std::nullopt;
  std::string_view text = value->get_ref<const std::string&>();
  const std::size_t first = text.find_first_not_of(BLANKS);
  // Text of nothing but blanks counts as missing, so callers' fallbacks apply to it too.
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
  return std::string(CutLongText(text));
}

std::optional<bool> FlagOf(const Json* value) {
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

// Zero and negative numbers are no time, which also covers sentinels such as -1. The check against
// int32_t's maximum keeps the cast exact even when `noTimeFrom` lies higher.
std::optional<int32_t> TimeOf(const Json* value, int64_t noTimeFrom) {
  const std::optional<int64_t> ms = IntegerOf(value);
  if (!ms || *ms <= 0 || *ms >= noTimeFrom || *ms > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*ms);
}

const std::vector<Json>& ElementsOf(const Json* value) {
  // The result is a reference, so the empty list must outlive the call. A list that was found
  // belongs to `value`, which the caller has to keep alive while looping.
  static const std::vector<Json> NONE;
  if (!value || !value->is_array()) return NONE;
  return value->get_ref<const Json::array_t&>();
}

std::string JoinedNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined.append(CREW_SEPARATOR);
    joined.append(name);
  }
  return joined;
}

std::optional<std::string> IsoDateTimeOf(int year, int month, int day, int hour, int minute,
                                         int second) {
  // The order of the tests matters: DaysIn is reached only after the month has passed its own
  // check. 2023-02-29 is refused, and so is a second of 60.
  if (year < FIRST_YEAR || year > LAST_YEAR || month < 1 || month > MONTHS || day < 1 ||
      day > DaysIn(year, month) || hour < 0 || hour >= HOURS || minute < 0 || minute >= MINUTES ||
      second < 0 || second >= SECONDS) {
    return std::nullopt;
  }
  std::string text;
  AppendPadded(text, year, YEAR_DIGITS);
  for (const auto& [separator, number] :
       {std::pair{'-', month}, std::pair{'-', day}, std::pair{'T', hour}, std::pair{':', minute},
        std::pair{':', second}}) {
    text.push_back(separator);
    AppendPadded(text, number, 2);
  }
  return text;
}

std::string_view FileStem(std::string_view file) {
  // The folder goes first, so that a dot in a folder's name can't be taken for the extension.
  // Without a dot, rfind gives npos and the whole name is returned.
  const std::size_t folder = file.find_last_of("/\\");
  if (folder != std::string_view::npos) file.remove_prefix(folder + 1);
  return file.substr(0, file.rfind('.'));
}

std::optional<SessionKind> KindFromWord(std::string_view word) {
  std::string name(word);
  // A number at the end tells sessions of one kind apart and is dropped: "Q2" reads as "Q", "fp1"
  // as "FP".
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
  // Without an underscore rfind gives npos, and adding 1 wraps it to 0, so the whole stem is
  // tried: "race.json" is a race.
  return KindFromWord(stem.substr(stem.rfind('_') + 1));
}

}  // namespace pitboard
