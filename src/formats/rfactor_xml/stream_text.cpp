/*
 * Takes the stream's texts apart by their brackets and fixed phrases. ReadContactReport cuts a
 * report into car, strength and what was hit, while ReadLeadingCar looks only for the car at the
 * start; both leave the check of a slot to ReadSlot. Names and objects are views into the text
 * given, which must outlive them.
 */
#include "formats/rfactor_xml/stream_text.h"

#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr std::string_view REPORTED_CONTACT = " reported contact (";
constexpr std::string_view WITH_VEHICLE = " with another vehicle ";
constexpr std::string_view WITH = " with ";

// The slot of "(digits)" at the start of `text`, and its size.
struct Slot {
  int number;
  std::size_t size;
};

std::optional<Slot> ReadSlot(std::string_view text) {
  if (text.empty() || text.front() != '(') return std::nullopt;
  const std::size_t close = text.find(')');
  if (close == std::string_view::npos) return std::nullopt;
  const std::optional<int> number = ReadCount(text.substr(1, close - 1));
  // Digits must fill the brackets: in "( 4)" the trimmed number is one byte long, not two, so it
  // is no slot.
  if (!number || TrimBlanks(text.substr(1, close - 1)).size() != close - 1) return std::nullopt;
  return Slot{*number, close + 1};
}

// "Name(slot)" as a whole text; a text without a slot at its end is all name.
StreamCar ReadWholeCar(std::string_view text) {
  text = TrimBlanks(text);
  // The last bracket, as names may hold some: "Al (2)(3)" is "Al (2)" in slot 3.
  const std::size_t open = text.rfind('(');
  if (open != std::string_view::npos) {
    const std::optional<Slot> slot = ReadSlot(text.substr(open));
    if (slot && open + slot->size == text.size()) {
      return {TrimBlanks(text.substr(0, open)), slot->number};
    }
  }
  return {text, std::nullopt};
}

}  // namespace

std::optional<ContactReport> ReadContactReport(std::string_view text) {
  const std::size_t reported = text.find(REPORTED_CONTACT);
  if (reported == std::string_view::npos) return std::nullopt;
  ContactReport report;
  report.car = ReadWholeCar(text.substr(0, reported));
  std::string_view rest = text.substr(reported + REPORTED_CONTACT.size());
  const std::size_t close = rest.find(')');
  // A report cut off here still gives its car.
  if (close == std::string_view::npos) return report;
  report.strength = ReadDecimal(rest.substr(0, close));
  rest.remove_prefix(close + 1);
  // Tested before WITH, which is the start of this phrase and would take the other car for an
  // object.
  if (rest.starts_with(WITH_VEHICLE)) {
    report.other = ReadWholeCar(rest.substr(WITH_VEHICLE.size()));
  } else if (rest.starts_with(WITH)) {
    report.object = TrimBlanks(rest.substr(WITH.size()));
  }
  return report;
}

std::optional<StreamCar> ReadLeadingCar(std::string_view text) {
  for (std::size_t open = text.find('('); open != std::string_view::npos;
       open = text.find('(', open + 1)) {
    const std::optional<Slot> slot = ReadSlot(text.substr(open));
    // Passes over brackets within a name, such as "(JJ)", and tries the next.
    if (!slot) continue;
    const std::size_t end = open + slot->size;
    if (end == text.size() || text[end] == ' ') {
      return StreamCar{TrimBlanks(text.substr(0, open)), slot->number};
    }
  }
  return std::nullopt;
}

}  // namespace pitboard
