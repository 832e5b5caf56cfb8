#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pitboard {

// The servers of Project CARS, Project CARS 2 and Automobilista 2 name
// vehicles, vehicle classes and tracks by numeric ids (signed 32-bit); their
// own lists give the names. The lists are data/*-server-lists.json, written
// into code by the build.

enum class SmsGame { ProjectCars, ProjectCars2, Automobilista2 };

struct SmsListEntry {
  int32_t id;
  std::string_view name;
  std::string_view vehicleClass;  // vehicles: the name of their class; else empty
};

struct SmsList {
  std::span<const SmsListEntry> vehicles;
  std::span<const SmsListEntry> classes;
  std::span<const SmsListEntry> tracks;
};

// The lists of `game`'s server.
const SmsList& ListsOf(SmsGame game);

// The entry of `id` in `list`; null when the list lacks it.
const SmsListEntry* FindSmsEntry(std::span<const SmsListEntry> list, int32_t id);

// The name `list` gives `id`, else the id itself as text.
std::string SmsName(std::span<const SmsListEntry> list, int32_t id);

// The game as pages name it: "Automobilista 2".
std::string_view SmsGameName(SmsGame game);

}  // namespace pitboard
