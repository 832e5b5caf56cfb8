/*
 * Writes the parts of a classification that depend on classes: badges, the class cell, best-lap
 * marks, links, notes and a table per class. The groups worked out once for the whole session run
 * through all of it, as pointers in ClassificationExtras, so the facts behind them must outlive
 * the extras. The table writer comes in as a callback: WriteClassTables hands it a session cut
 * down to one group and a changed copy of the extras. Whether `overall` is null tells the whole
 * field's table from a class's own.
 */
#include "site/classification_extras.h"

#include <string>

#include "session/fastest_lap.h"
#include "display/time_text.h"

namespace pitboard {
namespace {

// Both the links and the tables' ids come from here, so they can't drift apart. Ids count from 1:
// group 0 is "class-1", though its colour is "k0".
std::string GroupId(std::size_t group) { return "class-" + std::to_string(group + 1); }

std::string_view GroupWord(const ClassGroups& groups) {
  return groups.ByCategory() ? "category" : "class";
}

int CarsIn(const Session& session, const ClassGroups& groups, std::size_t group) {
  int cars = 0;
  // A car in no group has an empty optional, which equals no index, so it is counted nowhere.
  for (const DriverResult& driver : session.results) cars += groups.GroupOf(driver) == group;
  return cars;
}

const DriverResult* FastestIn(const Session& session, const ClassGroups& groups,
                              std::size_t group) {
  const DriverResult* fastest = nullptr;
  for (const DriverResult& driver : session.results) {
    if (groups.GroupOf(driver) != group || !driver.bestLapMs) continue;
    // Strictly less, so of two equal laps the car earlier in the results keeps the place.
    if (!fastest || *driver.bestLapMs < *fastest->bestLapMs) fastest = &driver;
  }
  return fastest;
}

void WriteFastestLaps(HtmlWriter& out, const Session& session, const ClassGroups& groups) {
  out.Element("<p class=\"note\">Fastest lap of each ", GroupWord(groups), ":");
  std::string_view separator = " ";
  for (std::size_t group = 0; group < groups.Names().size(); ++group) {
    const DriverResult* driver = FastestIn(session, groups, group);
    if (!driver) continue;
    out.Markup(separator);
    // Changed only once a group has been written, so a group without a timed lap leaves no stray
    // "; ".
    separator = "; ";
    WriteBadge(out, groups, group);
    out.Element(" ", driver->name, " ");
    out.Element("<span class=\"cfastest\">", FormatLapTime(*driver->bestLapMs), "</span>");
    if (driver->bestLapNumber) {
      out.Markup(" (lap ");
      out.Number(*driver->bestLapNumber);
      out.Markup(")");
    }
  }
  out.Markup("</p>\n");
}

}  // namespace

// `group` must be an index into Names(). Colours repeat when there are more groups than bands, so
// the name is what tells badges apart.
void WriteBadge(HtmlWriter& out, const ClassGroups& groups, std::size_t group) {
  out.Element("<span class=\"badge ", ClassGroups::BandClass(group), "\">");
  out.Element("", groups.Names()[group], "</span>");
}

ClassificationExtras ExtrasOf(const SessionFacts& facts) {
  return {&facts.groups, nullptr, facts.details, facts.fastestLapMs};
}

void WriteClassCell(HtmlWriter& out, const DriverResult& driver, const ClassGroups& groups) {
  const std::optional<std::string>& named = groups.ByCategory() ? driver.category : driver.carClass;
  const std::optional<std::string>& beside =
      groups.ByCategory() ? driver.carClass : driver.category;
  // The class first, then its category: "GT3 Pro".
  const std::optional<std::size_t> group = groups.GroupOf(driver);
  const bool besideFirst = groups.ByCategory() && beside;
  out.Markup("<td>");
  if (besideFirst) out.Element("", *beside, " ");
  if (group) {
    WriteBadge(out, groups, *group);
  } else if (named) {
    out.Text(*named);
  }
  // Compared by value: a car whose class and category read the same shows the text once.
  if (!besideFirst && beside && beside != named) {
    out.Element(" <span class=\"cat\">", *beside, "</span>");
  }
  out.Markup("</td>");
}

// The driver must have a best lap; WriteBestLap deals with those who have none first. The table's
// fastest is tested before the class's, so a lap gets one mark, and ties are all marked. With
// 120400 ms the fastest of the race and 125537 ms of LMP2, a lap of 125537 fails the first test
// and passes the second: framed.
std::string_view BestLapClass(const DriverResult& driver, std::optional<int64_t> fastest,
                              const ClassificationExtras& extras) {
  if (fastest && *driver.bestLapMs <= *fastest) return "num fastest";
  const std::optional<int64_t> ofClass = extras.groups->FastestOf(driver);
  if (extras.groups->Grouped() && ofClass && *driver.bestLapMs <= *ofClass) {
    return "num cfastest";
  }
  return "num";
}

std::string_view BandOf(const DriverResult& driver, const ClassificationExtras& extras) {
  return extras.groups->Grouped() ? extras.groups->BandOf(driver) : std::string_view();
}

void WriteClassLinks(HtmlWriter& out, const ClassGroups& groups) {
  if (!groups.Grouped()) return;
  out.Element("<nav class=\"classes\" aria-label=\"Tables of each ", GroupWord(groups), "\">");
  for (std::size_t group = 0; group < groups.Names().size(); ++group) {
    out.Element("<a href=\"#", GroupId(group), "\">");
    WriteBadge(out, groups, group);
    out.Markup("</a>");
  }
  out.Markup("</nav>\n");
}

void WriteClassTables(HtmlWriter& out, const Session& session, const ClassificationExtras& extras,
                      const ClassificationTable& table) {
  const ClassGroups& groups = *extras.groups;
  if (!groups.Grouped()) return;
  WriteFastestLaps(out, session, groups);
  for (std::size_t group = 0; group < groups.Names().size(); ++group) {
    const GroupSession own = SessionOfGroup(session, groups, group);
    const int cars = CarsIn(session, groups, group);
    out.Element("<div class=\"group\" id=\"", GroupId(group), "\">\n<h3>");
    WriteBadge(out, groups, group);
    out.Element(" ", GroupWord(groups), ", ");
    out.Number(cars);
    out.Markup(cars == 1 ? " car</h3>\n" : " cars</h3>\n");
    ClassificationExtras ownExtras = extras;
    // Points into `own`, which lasts for this round of the loop only, so `table` must not keep the
    // extras. Its entries match the rows of own.session one to one.
    ownExtras.overall = &own.overall;
    // Replaces the whole field's fastest lap, so the class's best is purple in its own table
    // instead of framed.
    ownExtras.fastestLapMs = FastestLapMs(own.session);
    table(out, own.session, std::string(GroupWord(groups)) + " " + groups.Names()[group],
          ownExtras);
    out.Markup("</div>\n");
  }
}

void WriteExtrasNote(HtmlWriter& out, const ClassificationExtras& extras) {
  // The frame is explained for the whole field's table only; in a class's own table the class's
  // fastest lap is already purple.
  const bool classFastest = extras.groups->Grouped() && !extras.overall;
  if (!classFastest && !extras.details.incidents) return;
  out.Markup("<p class=\"note\">");
  if (classFastest) {
    out.Element("Best lap: <span class=\"cfastest\">&nbsp;framed&nbsp;</span> the fastest of his ",
                GroupWord(*extras.groups), ".");
  }
  if (extras.details.incidents) {
    out.Markup(classFastest ? " " : "");
    out.Markup("Inc.: the <a href=\"#incidents\">incidents</a> he was in.");
  }
  out.Markup("</p>\n");
}

}  // namespace pitboard
