/*
 * Looks a scale up by its exact name, case included, in a table built on the first call, and
 * returns a copy of its points that the caller may change freely.
 */
#include "season/points_presets.h"

namespace pitboard {
namespace {

struct Preset {
  std::string_view name;
  std::vector<int> places;
};

const std::vector<Preset>& Presets() {
  static const std::vector<Preset> presets = {
      {"fia-2010", {25, 18, 15, 12, 10, 8, 6, 4, 2, 1}},
      {"fia-2003", {10, 8, 6, 5, 4, 3, 2, 1}},
      {"fia-1991", {10, 6, 4, 3, 2, 1}},
  };
  return presets;
}

}  // namespace

std::optional<std::vector<int>> PresetPoints(std::string_view name) {
  for (const Preset& preset : Presets()) {
    if (preset.name == name) return preset.places;
  }
  return std::nullopt;
}

}  // namespace pitboard
