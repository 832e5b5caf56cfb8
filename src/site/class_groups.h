#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/session.h"

namespace pitboard {

// The classes of a session as its pages show them. Cars race in groups when the
// session has cars of two classes or more; in a field of one class whose cars
// carry two categories or more (ACC's cups), the categories are the groups. A
// field of one class and one category races in none: its pages don't show
// what every car has.
// Groups come in the order of their first car in the classification; each has a
// colour band, from CLASS_BANDS colours taken in turn.
class ClassGroups {
 public:
  static constexpr std::size_t CLASS_BANDS = 8;

  explicit ClassGroups(const Session& session);

  // The cars race in two groups or more.
  bool Grouped() const { return m_names.size() > 1; }
  // True when the groups are categories (one class, several cups).
  bool ByCategory() const { return m_byCategory; }
  // Some car has a value of the kind the groups aren't made of: a category
  // beside classes, or a class beside categories.
  bool ShowsBeside() const { return m_showsBeside; }
  const std::vector<std::string>& Names() const { return m_names; }

  // The group of `driver`, when he is in one.
  std::optional<std::size_t> GroupOf(const DriverResult& driver) const;
  // His place among the cars of his group, in the session's order.
  std::optional<int> PlaceOf(const DriverResult& driver) const;
  // The fastest best lap of his group.
  std::optional<int64_t> FastestOf(const DriverResult& driver) const;
  // The CSS class of his group's colour ("k0".."k7"), or "" outside a group.
  std::string_view BandOf(const DriverResult& driver) const;
  // The CSS class of group `group`'s colour.
  static std::string_view BandClass(std::size_t group);

 private:
  std::optional<std::string> KeyOf(const DriverResult& driver) const;

  const Session& m_session;
  bool m_byCategory = false;
  bool m_showsBeside = false;
  std::vector<std::string> m_names;
  std::vector<std::optional<int64_t>> m_fastest;  // beside m_names
};

// The cars of group `group` as a session of their own, in the same order:
// positions, gaps and intervals to the group's leader, the grid and the places
// gained among them, each lap's position and the laps led among them. Beside
// it, each car's place in the whole session.
struct GroupSession {
  Session session;
  std::vector<int> overall;
};
GroupSession SessionOfGroup(const Session& session, const ClassGroups& groups, std::size_t group);

// Each group of `session` as a session of its own, beside the group's name, in
// the groups' order; none when the cars race in no groups.
struct NamedGroupSession {
  std::string name;
  Session session;
};
std::vector<NamedGroupSession> GroupSessionsOf(const Session& session);

}  // namespace pitboard
