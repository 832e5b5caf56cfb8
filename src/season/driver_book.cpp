/*
 * Collects sessions into three lists that refer to each other by index: sessions, starts and
 * drivers. AddSession appends a session and a start for each result, finding or creating the
 * driver by his identity key. PlaceSession and GiveEventPoles then work on the indexes it
 * returned. Finish assigns the file stems that page names and DriversByName read, so it comes
 * after the last session is added. The queries walk a driver's starts and reach the sessions from
 * there.
 */
#include "season/driver_book.h"

#include <algorithm>
#include <set>
#include <utility>

namespace pitboard {
namespace {

// Sessions without a date sort after those with one.
std::pair<bool, const std::string&> DateOrder(const BookSession& session) {
  // False sorts before true, so dated sessions lead. Dates compare as text, which is time order
  // for ISO dates. The pair refers to the session's own string and must not outlive it.
  return {session.date.empty(), session.date};
}

// The result that set the session's fastest lap; nullopt when none has a lap.
std::optional<std::size_t> FastestLapIndex(const Session& session) {
  std::optional<std::size_t> fastest;
  for (std::size_t i = 0; i < session.results.size(); ++i) {
    const std::optional<int64_t>& best = session.results[i].bestLapMs;
    // The strict comparison keeps the earlier result when laps are equal, so one result at most
    // holds the fastest lap.
    if (best && (!fastest || *best < *session.results[*fastest].bestLapMs)) fastest = i;
  }
  return fastest;
}

bool HasGrid(const Session& session) {
  return std::any_of(session.results.begin(), session.results.end(),
                     [](const DriverResult& result) { return result.grid.has_value(); });
}

std::optional<double> Ratio(int64_t sum, int count) {
  if (count == 0) return std::nullopt;
  // The cast comes before the division, so grid places 2 and 1 average 1.5 and not 1.
  return static_cast<double>(sum) / count;
}

}  // namespace

std::string DriverPageFile(const BookDriver& driver) { return "driver-" + driver.stem + ".html"; }

std::string ResultLink(const DriverBook& book, const BookStart& start) {
  // The page name is empty until PlaceSession has set it.
  return book.sessions()[start.session].page + "#driver-" + std::to_string(start.place);
}

bool SessionBefore(const BookSession& a, const BookSession& b) {
  return DateOrder(a) < DateOrder(b);
}

std::optional<double> CareerTotals::AverageFinish() const { return Ratio(placeSum, starts); }
std::optional<double> CareerTotals::AverageGrid() const { return Ratio(gridSum, grids); }
std::optional<double> CareerTotals::IncidentsPerRace() const { return Ratio(incidents, starts); }

uint32_t DriverBook::DriverOf(const DriverResult& result, const std::string& date) {
  const std::string key = m_identity.KeyOf(result);
  // The size is read before the driver is appended, so a new key maps to the position he is about
  // to take. A known key leaves the map as it is and yields the stored index.
  const auto [found, added] = m_byKey.emplace(key, static_cast<uint32_t>(m_drivers.size()));
  if (added) {
    m_drivers.emplace_back();
    m_drivers.back().key = key;
  }
  BookDriver& driver = m_drivers[found->second];
  if (std::find(driver.names.begin(), driver.names.end(), result.name) == driver.names.end()) {
    driver.names.push_back(result.name);
  }
  // The first session gives the name even when undated; after that a dated session takes over if
  // it is no older. With May added before January, the name from May stays. On equal dates the
  // session added later wins.
  if (added || (!date.empty() && date >= driver.latestDate)) {
    driver.name = m_identity.AliasNameOf(result).value_or(result.name);
    driver.latestDate = date;
  }
  return found->second;
}

uint32_t DriverBook::AddSession(const Session& session) {
  const uint32_t index = static_cast<uint32_t>(m_sessions.size());
  BookSession place;
  place.kind = session.kind;
  place.game = session.game.value_or("");
  place.track = session.track.value_or("");
  place.date = session.isoDate ? *session.isoDate : session.dateText.value_or("");
  place.gridGiven = session.kind == SessionKind::Race && HasGrid(session);
  // Taken before the loop appends any start, so that field[i] and m_starts[firstStart + i]
  // describe the same result.
  place.firstStart = static_cast<uint32_t>(m_starts.size());
  // Incidents are counted by the name written in the session, since they carry no identity key.
  // The lookup below therefore uses result.name as well.
  std::unordered_map<std::string, int> incidents;
  for (const Incident& incident : session.incidents) {
    ++incidents[incident.driver];
    if (incident.other) ++incidents[*incident.other];
  }
  const std::optional<std::size_t> fastest = FastestLapIndex(session);
  for (std::size_t i = 0; i < session.results.size(); ++i) {
    const DriverResult& result = session.results[i];
    BookStart start;
    start.session = index;
    start.driver = DriverOf(result, place.date);
    start.place = static_cast<int>(i + 1);
    start.classPlace = result.classPosition;
    start.grid = result.grid;
    start.status = result.status;
    start.laps = result.laps;
    start.bestLapMs = result.bestLapMs;
    const auto counted = incidents.find(result.name);
    start.incidents = counted == incidents.end() ? 0 : counted->second;
    start.lapsLed = result.lapsLed.value_or(0);
    // An empty optional equals no index, so nobody is marked when no result has a lap.
    start.fastestLap = fastest == i;
    start.pole = place.gridGiven && result.grid == 1;
    start.vehicle = result.vehicle.value_or("");
    start.carClass = result.carClass.value_or("");
    start.nameAsRaced = result.name;
    place.field.push_back(start.driver);
    // The start's index is the list's size before the push_back below; swapping the two lines
    // would shift it by one.
    m_drivers[start.driver].starts.push_back(static_cast<uint32_t>(m_starts.size()));
    m_starts.push_back(std::move(start));
  }
  m_sessions.push_back(std::move(place));
  return index;
}

void DriverBook::PlaceSession(uint32_t index, std::string page, std::string event, std::string name,
                              std::string season) {
  // An index outside the list throws std::out_of_range.
  BookSession& session = m_sessions.at(index);
  session.page = std::move(page);
  session.event = std::move(event);
  session.name = std::move(name);
  session.season = std::move(season);
}

void DriverBook::GiveEventPoles(const std::vector<uint32_t>& sessions) {
  // Holds the first driver of the latest qualifying session passed so far. A qualifying session
  // without results leaves the earlier one in force, and a race that comes before any qualifying
  // is skipped.
  std::optional<uint32_t> qualifyingFirst;
  for (const uint32_t index : sessions) {
    const BookSession& session = m_sessions.at(index);
    if (session.kind == SessionKind::Qualifying && !session.field.empty()) {
      qualifyingFirst = session.field.front();
    }
    if (session.kind != SessionKind::Race || session.gridGiven || !qualifyingFirst) continue;
    for (std::size_t i = 0; i < session.field.size(); ++i) {
      BookStart& start = m_starts[session.firstStart + i];
      // Assigns to the whole field, so poles set by an earlier call are cleared for the others.
      start.pole = start.driver == *qualifyingFirst;
    }
  }
}

void DriverBook::Finish() {
  // Going through the drivers in key order makes the stems independent of the order in which
  // sessions were added.
  std::vector<uint32_t> byKey(m_drivers.size());
  for (uint32_t i = 0; i < byKey.size(); ++i) byKey[i] = i;
  std::sort(byKey.begin(), byKey.end(),
            [&](uint32_t a, uint32_t b) { return m_drivers[a].key < m_drivers[b].key; });
  // Two keys whose stems meet (a hash shared by chance) keep them apart by key order.
  std::set<std::string> taken;
  for (const uint32_t driver : byKey) {
    std::string stem = DriverFileStem(m_drivers[driver].key);
    // Inserting fails while a stem is taken, so a second driver with stem "x" becomes "x-2" and a
    // third "x-3".
    for (int n = 2; !taken.insert(stem).second; ++n) {
      stem = DriverFileStem(m_drivers[driver].key) + "-" + std::to_string(n);
    }
    m_drivers[driver].stem = std::move(stem);
  }
}

std::vector<uint32_t> DriverBook::DriversByName() const {
  std::vector<std::pair<std::string, uint32_t>> named;
  for (uint32_t i = 0; i < m_drivers.size(); ++i)
    named.emplace_back(FoldedName(m_drivers[i].name), i);
  // Names are folded once, before sorting. Equal names fall back to the stem, which is empty until
  // Finish has run.
  std::sort(named.begin(), named.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return m_drivers[a.second].stem < m_drivers[b.second].stem;
  });
  std::vector<uint32_t> order;
  for (const auto& [name, index] : named) order.push_back(index);
  return order;
}

// A season in which the driver has no race gives totals of zero, and the averages are then
// nullopt.
CareerTotals DriverBook::TotalsOf(uint32_t driver, const std::optional<std::string>& season) const {
  CareerTotals totals;
  for (const uint32_t index : m_drivers[driver].starts) {
    const BookStart& start = m_starts[index];
    const BookSession& session = m_sessions[start.session];
    if (session.kind != SessionKind::Race || (season && session.season != *season)) continue;
    ++totals.starts;
    // The comparisons add 0 or 1. A disqualified driver in first place still counts a start and
    // adds his place to placeSum, but gains no win or podium.
    totals.wins += start.place == 1 && start.status != DriverStatus::Dq;
    totals.podiums += start.place <= 3 && start.status != DriverStatus::Dq;
    totals.poles += start.pole;
    totals.fastestLaps += start.fastestLap;
    totals.lapsLed += start.lapsLed;
    totals.finishes += start.status == DriverStatus::Finished;
    totals.retirements += start.status == DriverStatus::Dnf;
    totals.incidents += start.incidents;
    totals.placeSum += start.place;
    // Races without a grid place stay out of both sum and count, so they don't pull the average
    // towards zero.
    if (start.grid) {
      totals.gridSum += *start.grid;
      ++totals.grids;
    }
  }
  return totals;
}

// Keeps the earliest session found for each season, then sorts the seasons by it. Sessions of all
// kinds count here, unlike in TotalsOf.
std::vector<std::string> DriverBook::SeasonsOf(uint32_t driver) const {
  std::vector<std::pair<const BookSession*, std::string>> firsts;
  for (const uint32_t index : m_drivers[driver].starts) {
    const BookSession& session = m_sessions[m_starts[index].session];
    auto known = std::find_if(firsts.begin(), firsts.end(),
                              [&](const auto& first) { return first.second == session.season; });
    if (known == firsts.end()) {
      firsts.emplace_back(&session, session.season);
    } else if (SessionBefore(session, *known->first)) {
      known->first = &session;
    }
  }
  std::stable_sort(firsts.begin(), firsts.end(),
                   [](const auto& a, const auto& b) { return SessionBefore(*a.first, *b.first); });
  std::vector<std::string> seasons;
  for (auto& [session, season] : firsts) seasons.push_back(std::move(season));
  return seasons;
}

std::vector<Rival> DriverBook::RivalsOf(uint32_t driver, std::size_t count) const {
  std::unordered_map<uint32_t, Rival> met;
  for (const uint32_t index : m_drivers[driver].starts) {
    const BookStart& start = m_starts[index];
    const BookSession& session = m_sessions[start.session];
    if (session.kind != SessionKind::Race) continue;
    std::set<uint32_t> counted{driver};  // a driver in two cars counts once
    for (std::size_t i = 0; i < session.field.size(); ++i) {
      const uint32_t other = session.field[i];
      // A rival with two cars counts by the first one in the field, his better place.
      if (!counted.insert(other).second) continue;
      Rival& rival = met[other];
      rival.driver = other;
      ++rival.races;
      rival.ahead += static_cast<int>(i + 1) < start.place;
    }
  }
  std::vector<Rival> rivals;
  for (const auto& [other, rival] : met) rivals.push_back(rival);
  std::sort(rivals.begin(), rivals.end(), [&](const Rival& a, const Rival& b) {
    if (a.races != b.races) return a.races > b.races;
    return m_drivers[a.driver].name < m_drivers[b.driver].name;
  });
  if (rivals.size() > count) rivals.resize(count);
  return rivals;
}

std::vector<uint32_t> DriverBook::StartsNewestFirst(uint32_t driver) const {
  // Starts from the reverse of the order added. The stable sort then keeps the later added of two
  // sessions with equal dates in front. Undated sessions, last in date order, come first here.
  std::vector<uint32_t> starts(m_drivers[driver].starts.rbegin(), m_drivers[driver].starts.rend());
  std::stable_sort(starts.begin(), starts.end(), [&](uint32_t a, uint32_t b) {
    return SessionBefore(m_sessions[m_starts[b].session], m_sessions[m_starts[a].session]);
  });
  return starts;
}

std::optional<uint32_t> DriverBook::DriverAt(uint32_t session, int place) const {
  const std::vector<uint32_t>& field = m_sessions.at(session).field;
  // The test for places below 1 runs first, so a negative place is never cast to a huge unsigned
  // number.
  if (place < 1 || static_cast<std::size_t>(place) > field.size()) return std::nullopt;
  return field[place - 1];
}

}  // namespace pitboard
