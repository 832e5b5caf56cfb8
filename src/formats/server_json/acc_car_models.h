#pragma once

#include <cstdint>
#include <string_view>

namespace pitboard {

// A car model of Assetto Corsa Competizione, as its results files number it.
struct AccCarModel {
  int64_t number;             // `carModel`
  std::string_view name;      // "Porsche 992 GT3 R"
  std::string_view carClass;  // GT3, GT4, GT2, TCX, Cup, ST or CHL
};

// The model ACC writes as `number`; null for a number the game's list lacks.
const AccCarModel* FindAccCarModel(int64_t number);

}  // namespace pitboard
