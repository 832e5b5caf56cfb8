#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

namespace pitboard {

// What a session's <Stream> says of its cars, read, and how it becomes the
// session's incidents and penalties.

struct NamedCar {
  std::string name;
  std::optional<int> slot;
};

struct ContactRead {
  std::optional<int64_t> timeMs;
  NamedCar car;
  std::optional<double> strength;
  std::optional<NamedCar> other;  // nullopt: a wall or an object
  std::string object;             // what it hit where no car, as written ("Wing")
};

struct PenaltyRead {
  std::optional<int64_t> timeMs;
  std::string text;
};

// The names each slot had over a session, from every stream text that names a
// car: a report of a car without its name ("(27) reported contact") is known
// by its slot.
class SlotNames {
 public:
  void Saw(int slot, std::optional<int64_t> timeMs, std::string_view name);
  // The name `slot` had last at `timeMs` (or, before it had any, its first);
  // nullopt for a slot never seen with a name.
  std::optional<std::string_view> NameAt(int slot, std::optional<int64_t> timeMs) const;

 private:
  struct Sighting {
    std::optional<int64_t> timeMs;
    std::string name;
  };
  std::map<int, std::vector<Sighting>> m_sightings;  // each slot's name changes in order
};

struct StreamRead {
  std::vector<ContactRead> contacts;
  std::vector<PenaltyRead> penalties;
  SlotNames slots;
};

// Fills the incidents and penalties of `session`, whose results are read (and
// their cars' drivers set), from its stream.
//
// A car of a report is the result whose name, or one of whose drivers' names,
// it has; without a name, the name its slot had then. Of two results with that
// name (a driver who reconnected) the one whose laps had begun by then, the
// later one first. A car no result has keeps the name the stream gives; a report
// whose car has no name at all is left out. Its lap is the lap of the first
// car's result that had begun last by then (before the first lap with a known
// start, the lap before that one). Contacts are merged as MergeIncidents does.
//
// A penalty's driver is the result whose name (or driver's name) the text
// starts with, the longest such; else the car the text starts with, "Name(slot)".
void SetStreamEvents(Session& session, const StreamRead& stream);

}  // namespace pitboard
