#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/json_kit/json_values.h"
#include "formats/server_json/game_results.h"

namespace pitboard {

// Assetto Corsa's server results, one session a file
// ("2019_2_15_21_16_RACE.json"), also as server managers write them with keys
// of their own: `Type`, `TrackName`, `TrackConfig`, `Cars` (the entry list),
// a `Result` row an entry-list slot (`CarId`), `Laps` of every slot and the
// collisions in `Events`. Times are milliseconds; 999999999 is no time.
class AcResults final : public GameResults {
 public:
  std::span<const RecordPath> Paths() const override;
  void RootKey(std::string_view key) override;
  void Take(std::size_t path, std::span<const std::size_t> elements, Json value) override;
  bool Found() const override { return m_found; }
  std::vector<Session> TakeSessions(std::string_view file) override;

 private:
  // A car is an entry-list slot: its `CarId`, else (a file that lacks it) its
  // driver's name, so that every row and lap finds its car.
  using CarKey = std::string;

  // Drivers in the order they first came, each once, with his account.
  struct Crew {
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> accounts;
    std::unordered_map<std::string, std::size_t> index;

    // The index of `name`, added with `account` when new.
    std::size_t IndexOf(const std::string& name, const std::optional<std::string>& account);
  };

  // A car as its rows and laps build it.
  struct Car {
    DriverResult result;
    std::optional<int64_t> carId;
    Crew crew;        // who drove its laps
    Crew rowDrivers;  // the drivers its rows name (the slot's last)
    // When each of its laps began, on the server's clock, where it tells.
    std::vector<std::optional<int64_t>> lapStarts;
    bool tookPart = false;  // a lap, a best lap or a total time: not a slot left unused
  };
  struct Contact {
    std::optional<int64_t> carId;
    std::optional<std::string> driver;
    std::optional<int64_t> otherCarId;  // nullopt for the environment
    std::optional<std::string> otherDriver;
    std::optional<double> impactSpeed;
  };
  struct Slot {  // from the entry list
    std::optional<std::string> model;
    std::optional<std::string> team;
  };

  Car& CarOf(const std::optional<int64_t>& carId, const std::optional<std::string>& driver);
  void TakeSlot(const Json& car);
  void TakeRow(const Json& row);
  void TakeLap(const Json& lap);
  void TakeEvent(const Json& event);
  // The cars that took part, as results; a race's laps get when they began.
  std::vector<DriverResult> Results(bool race);
  std::vector<Incident> Incidents() const;

  bool m_found = false;
  std::optional<std::string> m_type;
  std::optional<std::string> m_trackName;
  std::optional<std::string> m_trackConfig;
  std::unordered_map<int64_t, Slot> m_slots;
  std::vector<Car> m_cars;  // in the order of their first row or lap
  std::unordered_map<CarKey, std::size_t> m_carIndex;
  std::unordered_map<int64_t, std::string> m_names;  // each result's name by its `CarId`
  std::vector<Contact> m_contacts;
};

}  // namespace pitboard
