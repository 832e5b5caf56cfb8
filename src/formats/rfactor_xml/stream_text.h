#pragma once

#include <optional>
#include <string_view>

namespace pitboard {

// The texts of a session's <Stream>, which name each car "Name(slot)": the
// driver's name as the game knows it (maybe empty), then its slot number.

struct StreamCar {
  std::string_view name;    // blanks at its ends dropped
  std::optional<int> slot;  // nullopt where the text gives none
};

// "Ewen Dobet(4) reported contact (92.09) with another vehicle Vincent Delcoigne(2)",
// or "... with Wing" for a wall or an object.
struct ContactReport {
  StreamCar car;
  std::optional<double> strength;
  std::optional<StreamCar> other;  // nullopt: an object
  std::string_view object;         // what it hit where no car: "Wing", "Immovable"
};

// The contact an <Incident> text reports; nullopt when it reads as none.
std::optional<ContactReport> ReadContactReport(std::string_view text);

// The car a stream text starts with ("sushi(9) lap=0 point=1 ..."): the first
// "(digits)" followed by a blank or the end, and the name before it.
std::optional<StreamCar> ReadLeadingCar(std::string_view text);

}  // namespace pitboard
