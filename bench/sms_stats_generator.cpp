#include "sms_stats_generator.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "log_generator.h"

namespace pitboard {
namespace {

constexpr std::array<std::string_view, 10> FIRST_NAMES = {
    "Anna", "Bert", "Carl", "Dora", "Emil", "Fritz", "Greta", "J\xC3\xBCrgen", "Ines", "Jonas"};
constexpr std::array<std::string_view, 10> LAST_NAMES = {
    "Berg", "Dunn", "Falk", "Hagen", "Ivarsson", "Jansen", "Krause", "Lund", "Meyer", "Nyberg"};
// Vehicles of the GT3 class and a track of Automobilista 2's lists.
constexpr std::array<int64_t, 4> VEHICLES = {-241187148, 1353949246, 809291220, -1416203489};
constexpr int64_t GT3_CLASS = -112887377;
constexpr int64_t TRACK = 731129913;
constexpr int64_t FIRST_START = 1594060690;
constexpr int64_t SECONDS_BETWEEN_EVENTS = 7 * 86400;
constexpr int64_t BASE_LAP_MS = 101000;
constexpr int PRACTICE_LAPS = 12;
constexpr int QUALIFYING_LAPS = 6;

// Writes JSON as the addon does.
class Writer {
 public:
  // Writes into the object just opened in `out`, at `depth`.
  Writer(std::string& out, int depth) : m_out(out), m_depth(depth) {}

  void Open(std::string_view key, char bracket) {
    Key(key);
    m_out.push_back(bracket);
    m_first = true;
    ++m_depth;
  }
  void Close(char bracket) {
    --m_depth;
    if (!m_first) NewLine();
    m_out.push_back(bracket);
    m_first = false;
  }
  void Number(std::string_view key, int64_t value) {
    Key(key);
    m_out.append(std::to_string(value));
  }
  void Text(std::string_view key, std::string_view value) {
    Key(key);
    m_out.append("\"").append(value).append("\"");
  }
  void Flag(std::string_view key, bool value) {
    Key(key);
    m_out.append(value ? "true" : "false");
  }

 private:
  // Separates the value from the one before and writes its key, if any.
  void Key(std::string_view key) {
    if (!m_first) m_out.push_back(',');
    m_first = false;
    NewLine();
    if (!key.empty()) m_out.append("\"").append(key).append("\" : ");
  }
  void NewLine() {
    m_out.push_back('\n');
    m_out.append(2 * static_cast<std::size_t>(m_depth), ' ');
  }

  std::string& m_out;
  bool m_first = true;
  int m_depth;
};

std::string Name(int car) {
  const auto person = static_cast<std::size_t>(car);
  return std::string(FIRST_NAMES[person % FIRST_NAMES.size()]) + " " +
         std::string(LAST_NAMES[(person / FIRST_NAMES.size() + person) % LAST_NAMES.size()]);
}

int RefId(int car) { return 1000 + car * 37; }

struct Stage {
  std::string_view name;
  int laps = 0;
  bool race = false;
};

// The head of an event-bound line: who and when.
void Who(Writer& w, int car, int64_t time) {
  w.Flag("is_player", car % 4 != 3);
  w.Text("name", Name(car));
  w.Number("participantid", car);
  w.Number("refid", RefId(car));
  w.Number("time", time);
}

void WriteStage(Writer& w, const Stage& stage, int cars, int64_t start, Numbers& numbers) {
  w.Open(stage.name, '{');
  w.Number("end_time", start + 40 * 60);
  std::vector<int64_t> totals(static_cast<std::size_t>(cars), 0);
  std::vector<int64_t> best(static_cast<std::size_t>(cars), 0);
  const int leaver = cars - 1;   // leaves halfway: only in events
  const int retired = cars - 2;  // retires a lap before the end
  w.Open("events", '[');
  for (int lap = 0; lap < stage.laps; ++lap) {
    for (int car = 0; car < cars; ++car) {
      if (stage.race && car == leaver && lap >= stage.laps / 2) continue;
      if (stage.race && car == retired && lap >= stage.laps - 1) continue;
      const auto index = static_cast<std::size_t>(car);
      const std::array<int64_t, 3> sectors = {30000 + numbers.Below(2000) + car * 40,
                                              40000 + numbers.Below(2000),
                                              31000 + numbers.Below(2000)};
      const int64_t ms = sectors[0] + sectors[1] + sectors[2];
      totals[index] += ms;
      const bool cut = numbers.Below(12) == 0;
      if (!cut && (best[index] == 0 || ms < best[index])) best[index] = ms;
      const int64_t time = start + totals[index] / 1000;
      if (cut) {
        w.Open("", '{');
        w.Open("attributes", '{');
        w.Number("IsMainBranch", 1);
        w.Number("Lap", lap);
        w.Number("LapTime", ms / 2);
        w.Number("RacePosition", car + 1);
        w.Close('}');
        w.Text("event_name", "CutTrackStart");
        Who(w, car, time - 50);
        w.Close('}');
        w.Open("", '{');
        w.Open("attributes", '{');
        w.Number("ElapsedTime", 2100);
        w.Number("PenaltyThreshold", 0);
        w.Number("PenaltyValue", 0);
        w.Number("PlaceGain", 0);
        w.Number("SkippedTime", 800);
        w.Close('}');
        w.Text("event_name", "CutTrackEnd");
        Who(w, car, time - 48);
        w.Close('}');
      }
      if (car > 0 && numbers.Below(20) == 0) {
        for (const int who : {car, car - 1}) {
          w.Open("", '{');
          w.Open("attributes", '{');
          w.Number("CollisionMagnitude", 200 + numbers.Below(800));
          w.Number("OtherParticipantId", who == car ? car - 1 : car);
          w.Close('}');
          w.Text("event_name", "Impact");
          Who(w, who, time - 30);
          w.Close('}');
        }
      }
      w.Open("", '{');
      w.Open("attributes", '{');
      w.Number("CountThisLapTimes", cut ? 0 : 1);
      w.Number("DistanceTravelled", 4909 * (lap + 1));
      w.Number("Lap", lap);
      w.Number("LapTime", ms);
      w.Number("RacePosition", car + 1);
      for (std::size_t s = 0; s < sectors.size(); ++s) {
        w.Number("Sector" + std::to_string(s + 1) + "Time", sectors[s]);
      }
      w.Close('}');
      w.Text("event_name", "Lap");
      Who(w, car, time);
      w.Close('}');
    }
  }
  for (int car = 0; car < cars; ++car) {
    w.Open("", '{');
    w.Open("attributes", '{');
    w.Text("NewState", car == retired && stage.race ? "Retired" : "Finished");
    w.Text("PreviousState", "Racing");
    w.Close('}');
    w.Text("event_name", "State");
    Who(w, car, start + 40 * 60);
    w.Close('}');
  }
  w.Close(']');
  w.Open("results", '[');
  for (int car = 0; car < cars; ++car) {
    if (stage.race && car == leaver) continue;
    const auto index = static_cast<std::size_t>(car);
    const bool retiredHere = stage.race && car == retired;
    w.Open("", '{');
    w.Open("attributes", '{');
    w.Number("FastestLapTime", best[index]);
    w.Number("Lap", retiredHere ? stage.laps - 1 : stage.laps);
    w.Number("RacePosition", car + 1);
    w.Text("State", retiredHere ? "Retired" : "Finished");
    w.Number("TotalTime", totals[index]);
    w.Number("VehicleId", VEHICLES[index % VEHICLES.size()]);
    w.Close('}');
    Who(w, car, start + 40 * 60);
    w.Close('}');
  }
  w.Close(']');
  w.Number("start_time", start);
  w.Close('}');
}

void WriteEntry(Writer& w, int index, int cars, int laps, Numbers& numbers) {
  const int64_t start = FIRST_START + index * SECONDS_BETWEEN_EVENTS;
  w.Open("", '{');
  w.Number("end_time", start + 3 * 3600);
  w.Flag("finished", true);
  w.Number("index", index + 1);
  w.Open("members", '{');
  for (int car = 0; car < cars; car += 4) {
    w.Open(std::to_string(RefId(car)), '{');
    w.Number("index", car);
    w.Number("join_time", start);
    w.Number("leave_time", -1);
    w.Text("name", Name(car));
    w.Number("participantid", car);
    w.Open("setup", '{');
    w.Number("LiveryId", 51 + car % 10);
    w.Number("RaceStatFlags", 1073746021);
    w.Number("VehicleId", VEHICLES[static_cast<std::size_t>(car) % VEHICLES.size()]);
    w.Close('}');
    w.Text("steamid", std::to_string(76561198000000000 + car));
    w.Close('}');
  }
  w.Close('}');
  w.Open("participants", '{');
  for (int car = 0; car < cars; ++car) {
    w.Open(std::to_string(car), '{');
    w.Number("IsPlayer", car % 4 != 3);
    w.Number("LiveryId", 51 + car % 10);
    w.Text("Name", Name(car));
    w.Number("RefId", RefId(car));
    w.Number("VehicleId", VEHICLES[static_cast<std::size_t>(car) % VEHICLES.size()]);
    w.Close('}');
  }
  w.Close('}');
  w.Open("setup", '{');
  w.Number("GridSize", cars);
  w.Number("MultiClassSlots", 0);
  w.Number("RaceLength", laps);
  w.Number("TrackId", TRACK);
  w.Number("VehicleClassId", GT3_CLASS);
  w.Close('}');
  w.Open("stages", '{');
  const Stage stages[] = {{"practice1", PRACTICE_LAPS, false},
                          {"qualifying1", QUALIFYING_LAPS, false},
                          {"race1", laps, true}};
  int64_t stageStart = start + 60;
  for (const Stage& stage : stages) {
    WriteStage(w, stage, cars, stageStart, numbers);
    stageStart += 45 * 60;
  }
  w.Close('}');
  w.Number("start_time", start);
  w.Close('}');
}

}  // namespace

std::string GenerateSmsStats(int events, int cars, int laps) {
  std::string out =
      "// Persistent data for addon 'sms_stats', addon version 2.0\n"
      "// Automatically maintained by the addon, do not edit!\n\n";
  Numbers numbers(28);
  out.push_back('{');
  Writer w(out, 1);
  w.Number("next_history_index", events + 1);
  w.Open("stats", '{');
  w.Open("history", '[');
  for (int i = 0; i < events; ++i) WriteEntry(w, i, cars, laps, numbers);
  w.Close(']');
  w.Close('}');
  out.append("\n}\n");
  return out;
}

}  // namespace pitboard
