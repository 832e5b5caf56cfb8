/*
 * Sorts the cars of a session into groups by class or, failing that, by category, and answers
 * questions about a car's group. The constructor settles the kind of group and the names once;
 * GroupOf then finds a car's index in those names, and place, fastest lap and colour all build on
 * that index. SessionOfGroup copies one group's cars into a session of their own and ranks them
 * afresh, leaving the source session as it was.
 */
#include "site/class_groups.h"

#include <algorithm>
#include <array>

#include "session/classification.h"
#include "session/lap_crossings.h"

namespace pitboard {
namespace {

// Views of string literals, which live as long as the program, so BandClass can return them
// freely. The array must have a name for each of the CLASS_BANDS; one left out would be an empty
// view.
constexpr std::array<std::string_view, ClassGroups::CLASS_BANDS> BAND_CLASSES = {
    "k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"};

// Lists each value of the chosen field once, in the order of its first car: A, B, A gives A, B.
// Cars without a value add nothing.
std::vector<std::string> DistinctValues(const Session& session,
                                        std::optional<std::string> DriverResult::*field) {
  std::vector<std::string> values;
  for (const DriverResult& driver : session.results) {
    const std::optional<std::string>& value = driver.*field;
    if (value && std::find(values.begin(), values.end(), *value) == values.end()) {
      values.push_back(*value);
    }
  }
  return values;
}

// Gives the cars their grid places among themselves, by their places in the whole field.
void RankGrid(std::vector<DriverResult>& drivers) {
  // Sorting pointers leaves the cars themselves in classification order. Cars without a grid place
  // stay without one.
  std::vector<DriverResult*> started;
  for (DriverResult& driver : drivers) {
    if (driver.grid) started.push_back(&driver);
  }
  std::stable_sort(
      started.begin(), started.end(),
      [](const DriverResult* a, const DriverResult* b) { return *a->grid < *b->grid; });
  // Numbers are written after the sort, which compares the old ones: places 4, 9 and 12 become 1,
  // 2 and 3.
  for (std::size_t i = 0; i < started.size(); ++i) started[i]->grid = static_cast<int>(i + 1);
}

}  // namespace

// Keeps a reference to `session`, which must outlive this object. Classes take precedence over
// categories; with fewer than two of both, m_names stays empty and no car has a group. The names
// must be set before the loop below, because GroupOf searches them.
ClassGroups::ClassGroups(const Session& session) : m_session(session) {
  const std::vector<std::string> classes = DistinctValues(session, &DriverResult::carClass);
  const std::vector<std::string> categories = DistinctValues(session, &DriverResult::category);
  if (classes.size() > 1) {
    m_names = classes;
  } else if (categories.size() > 1) {
    m_byCategory = true;
    m_names = categories;
  }
  m_showsBeside = m_byCategory ? !classes.empty() : !categories.empty();
  m_fastest.resize(m_names.size());
  for (const DriverResult& driver : session.results) {
    const std::optional<std::size_t> group = GroupOf(driver);
    if (!group || !driver.bestLapMs) continue;
    std::optional<int64_t>& fastest = m_fastest[*group];
    if (!fastest || *driver.bestLapMs < *fastest) fastest = driver.bestLapMs;
  }
}

std::optional<std::string> ClassGroups::KeyOf(const DriverResult& driver) const {
  return m_byCategory ? driver.category : driver.carClass;
}

std::optional<std::size_t> ClassGroups::GroupOf(const DriverResult& driver) const {
  const std::optional<std::string> key = KeyOf(driver);
  if (!key) return std::nullopt;
  const auto found = std::find(m_names.begin(), m_names.end(), *key);
  if (found == m_names.end()) return std::nullopt;
  return static_cast<std::size_t>(found - m_names.begin());
}

// Counts the group's cars down to this one, itself included: in the order A, B, A the third car is
// second in its group. The car is recognised by its address, so `driver` must be an element of the
// session's own results; a copy gives no place.
std::optional<int> ClassGroups::PlaceOf(const DriverResult& driver) const {
  const std::optional<std::size_t> group = GroupOf(driver);
  if (!group) return std::nullopt;
  int place = 0;
  for (const DriverResult& other : m_session.results) {
    if (GroupOf(other) == group) ++place;
    if (&other == &driver) return place;
  }
  return std::nullopt;
}

std::optional<int64_t> ClassGroups::FastestOf(const DriverResult& driver) const {
  const std::optional<std::size_t> group = GroupOf(driver);
  return group ? m_fastest[*group] : std::nullopt;
}

std::string_view ClassGroups::BandOf(const DriverResult& driver) const {
  const std::optional<std::size_t> group = GroupOf(driver);
  return group ? BandClass(*group) : std::string_view();
}

std::string_view ClassGroups::BandClass(std::size_t group) {
  // Colours repeat after the last band: with 8 bands, group 8 gets "k0" again.
  return BAND_CLASSES[group % CLASS_BANDS];
}

GroupSession SessionOfGroup(const Session& session, const ClassGroups& groups, std::size_t group) {
  GroupSession result;
  Session& own = result.session;
  own.kind = session.kind;
  own.number = session.number;
  own.file = session.file;
  own.game = session.game;
  own.track = session.track;
  own.incidents = session.incidents;
  for (const DriverResult& driver : session.results) {
    // A car without a group compares unequal to every index and is left out too.
    if (groups.GroupOf(driver) != group) continue;
    own.results.push_back(driver);
    // Taken from the source car and in step with own.results, so it keeps the place in the whole
    // session after the copies are renumbered.
    result.overall.push_back(driver.position);
  }
  // Grid places and lap positions are reworked for races only; the classification is renumbered
  // for any kind of session.
  if (own.kind == SessionKind::Race) {
    RankGrid(own.results);
    SetLapPositions(own.results);
  }
  RenumberClassification(own);
  return result;
}

// `groups` refers to `session` only during this call; the sessions returned are copies. The places
// in the whole field are dropped.
std::vector<NamedGroupSession> GroupSessionsOf(const Session& session) {
  const ClassGroups groups(session);
  std::vector<NamedGroupSession> sessions;
  if (!groups.Grouped()) return sessions;
  for (std::size_t group = 0; group < groups.Names().size(); ++group) {
    sessions.push_back({groups.Names()[group], SessionOfGroup(session, groups, group).session});
  }
  return sessions;
}

}  // namespace pitboard
