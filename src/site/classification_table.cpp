#include "site/classification_table.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "display/time_text.h"
#include "session/fastest_lap.h"
#include "session/incidents.h"
#include "session/session_kind.h"
#include "site/classification_extras.h"
#include "site/section_parts.h"

namespace pitboard {
namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
// "+/−", kept on one line by a word joiner.
constexpr std::string_view PLACES_GAINED = "+/\xE2\x81\xA0\xE2\x88\x92";
// What the winner's result cell says where the file gives gaps but no race time.
constexpr std::string_view WINNER = "Winner";

// What a cell of one row is written from.
struct RowContext {
  const Session& session;  // the table's: the whole field's or a class's
  const DriverResult& driver;
  std::size_t row;
  const ClassificationExtras& extras;
  const SessionFacts& facts;
};

// A column: its heading, whether a driver has a value in it, and its cell.
struct Column {
  Heading heading;
  std::function<bool(const RowContext&)> has;
  std::function<void(HtmlWriter&, const RowContext&)> write;
};

std::string NumberText(const std::optional<int>& number) {
  return number ? std::to_string(*number) : std::string();
}

// "Finished", "DNF", "DNF (Engine failure)", "DQ".
std::string StatusText(const DriverResult& driver) {
  switch (driver.status) {
    case DriverStatus::Finished:
      return "Finished";
    case DriverStatus::Dq:
      return "DQ";
    case DriverStatus::Dnf:
      break;
  }
  if (driver.reasonText.empty() || driver.reasonText == "DNF") return "DNF";
  return std::string("DNF (").append(driver.reasonText).append(")");
}

// The winner's race time, a finisher's gap to him, or DNF / DQ.
std::string TimeOrGap(const DriverResult& driver) {
  if (driver.status == DriverStatus::Dnf) return "DNF";
  if (driver.status == DriverStatus::Dq) return "DQ";
  if (driver.gapLaps > 0) return FormatLapsBehind(driver.gapLaps);
  if (driver.gapMs) return FormatGap(*driver.gapMs);
  if (driver.raceTimeMs) return FormatRaceTime(*driver.raceTimeMs);
  // A file that gives gaps but no race time (iRacing).
  return driver.position == 1 && driver.gapAsReadMs ? std::string(WINNER) : std::string();
}

// His laps; nothing where the file gives a best lap but neither laps nor a count
// of them (RaceRoom's qualifying), rather than "0" beside a lap time.
std::string LapsText(const DriverResult& driver) {
  if (driver.laps == 0 && driver.lapTimes.empty() && driver.bestLapMs) return {};
  return std::to_string(driver.laps);
}

std::string Interval(const DriverResult& driver) {
  if (driver.intervalLaps > 0) return FormatLapsBehind(driver.intervalLaps);
  return driver.intervalMs ? FormatGap(*driver.intervalMs) : std::string();
}

void WriteGained(HtmlWriter& out, const std::optional<int>& gained) {
  if (!gained) return WriteCell(out, "", "num");
  if (*gained > 0)
    return WriteCell(out, std::string("+").append(std::to_string(*gained)), "num gain");
  if (*gained < 0)
    return WriteCell(out, std::string(MINUS_SIGN) + std::to_string(-*gained), "num loss");
  WriteCell(out, "0", "num");
}

// The best lap: purple for the fastest of the table, framed for the fastest of
// his class, plain otherwise (it is his own best by definition). Where the
// result is the best lap, a driver without one has "no time".
void WriteBestLap(HtmlWriter& out, const RowContext& row, bool isResult) {
  const DriverResult& driver = row.driver;
  if (!driver.bestLapMs)
    return WriteCell(out, isResult ? "no time" : "", isResult ? "num missing res" : "num");
  std::string cssClass(BestLapClass(driver, row.extras.fastestLapMs, row.extras));
  if (isResult) cssClass.append(" res");
  WriteCell(out, FormatLapTime(*driver.bestLapMs), cssClass);
}

// The stewards' decisions on him and the game's penalties, each with its reason on hover.
bool HasPenalty(const RowContext& row) {
  const std::string& name = row.driver.name;
  return std::any_of(row.facts.decisions.begin(), row.facts.decisions.end(),
                     [&](const StewardsDecision& d) { return d.driver == name; }) ||
         std::any_of(row.session.penalties.begin(), row.session.penalties.end(),
                     [&](const SessionPenalty& p) { return p.driver == name; });
}

void WritePenalties(HtmlWriter& out, const RowContext& row) {
  out.Markup("<td>");
  std::string_view separator;
  for (const StewardsDecision& decision : row.facts.decisions) {
    if (decision.driver != row.driver.name) continue;
    out.Markup(separator);
    out.Element("<a href=\"#stewards\" title=\"", decision.reason, "\">");
    out.Element("", decision.decision, "</a>");
    separator = ", ";
  }
  for (const SessionPenalty& penalty : row.session.penalties) {
    if (penalty.driver != row.driver.name) continue;
    out.Markup(separator);
    out.Element("<a href=\"#incidents\" title=\"", penalty.text, "\">by the game</a>");
    separator = ", ";
  }
  out.Markup("</td>");
}

// A column of texts; left out when every text is empty.
Column TextColumn(Heading heading, std::function<std::string(const RowContext&)> text) {
  return {heading, [text](const RowContext& r) { return !text(r).empty(); },
          [heading, text](HtmlWriter& out, const RowContext& r) {
            WriteCell(out, text(r), heading.number ? (heading.result ? "num res" : "num") : "");
          }};
}

bool Always(const RowContext&) { return true; }

void WritePlace(HtmlWriter& out, const RowContext& r) {
  WriteCell(out, std::to_string(r.driver.position), "num");
}

// His name leads to his own section.
void WriteDriver(HtmlWriter& out, const RowContext& r) {
  WriteLinkedDriverCell(out, r.driver, OverallPlace(r.driver, r.row, r.extras),
                        BandOf(r.driver, r.extras));
}

std::vector<Column> ResultColumns(bool race) {
  std::vector<Column> columns = {
      {{"Pos", true}, Always, WritePlace},
      TextColumn({"No.", true},
                 [](const RowContext& r) { return OrEmpty(r.driver.vehicleNumber); }),
      {{DRIVER_HEADING}, Always, WriteDriver},
  };
  if (race) {
    columns.push_back({{"Best lap", true},
                       [](const RowContext& r) { return r.driver.bestLapMs.has_value(); },
                       [](HtmlWriter& out, const RowContext& r) { WriteBestLap(out, r, false); }});
    columns.push_back(TextColumn({"Time / gap", true, true},
                                 [](const RowContext& r) { return TimeOrGap(r.driver); }));
  } else {
    columns.push_back({{"Best lap", true, true}, Always, [](HtmlWriter& out, const RowContext& r) {
                         WriteBestLap(out, r, true);
                       }});
    columns.push_back(TextColumn({"Gap", true}, [](const RowContext& r) {
      return r.driver.gapMs ? FormatGap(*r.driver.gapMs) : std::string();
    }));
  }
  columns.push_back(
      TextColumn({"Laps", true}, [](const RowContext& r) { return LapsText(r.driver); }));
  columns.push_back(
      TextColumn({"Interval", true}, [](const RowContext& r) { return Interval(r.driver); }));
  return columns;
}

// After the results: "Class" and "In class" where the cars race in classes (or
// categories); in a class's own table "Overall", and the category where cars have one.
void AddClassColumns(std::vector<Column>& columns, const ClassificationExtras& extras) {
  const ClassGroups& groups = *extras.groups;
  if (extras.overall) {
    columns.push_back(TextColumn({"Overall", true}, [](const RowContext& r) {
      return std::to_string(r.extras.overall->at(r.row));
    }));
    if (!groups.ShowsBeside()) return;
    columns.push_back(
        TextColumn({groups.ByCategory() ? "Class" : "Category"}, [](const RowContext& r) {
          return r.extras.groups->ByCategory() ? OrEmpty(r.driver.carClass)
                                               : OrEmpty(r.driver.category);
        }));
    return;
  }
  if (!groups.Grouped()) return;
  columns.push_back({{"Class"}, Always, [](HtmlWriter& out, const RowContext& r) {
                       WriteClassCell(out, r.driver, *r.extras.groups);
                     }});
  columns.push_back(TextColumn(
      {groups.ByCategory() ? "In category" : "In class", true},
      [](const RowContext& r) { return NumberText(r.extras.groups->PlaceOf(r.driver)); }));
}

void AddRaceColumns(std::vector<Column>& columns) {
  columns.push_back(
      TextColumn({"Grid", true}, [](const RowContext& r) { return NumberText(r.driver.grid); }));
  columns.push_back(
      {{PLACES_GAINED, true},
       [](const RowContext& r) { return r.driver.positionsGained.has_value(); },
       [](HtmlWriter& out, const RowContext& r) { WriteGained(out, r.driver.positionsGained); }});
}

void AddOtherColumns(std::vector<Column>& columns, bool race, const ClassificationExtras& extras) {
  columns.push_back(
      TextColumn({"Team"}, [](const RowContext& r) { return OrEmpty(r.driver.team); }));
  columns.push_back(
      TextColumn({"Car"}, [](const RowContext& r) { return OrEmpty(r.driver.vehicle); }));
  columns.push_back(TextColumn(
      {"on lap", true}, [](const RowContext& r) { return NumberText(r.driver.bestLapNumber); }));
  if (race) {
    columns.push_back(TextColumn({"Led", true},
                                 [](const RowContext& r) { return NumberText(r.driver.lapsLed); }));
  }
  if (extras.details.pitStops || extras.details.pitLaps) {
    columns.push_back(TextColumn({"Stops", true}, [](const RowContext& r) {
      return NumberText(PitStopsOf(r.driver, r.extras.details));
    }));
  }
  if (extras.details.incidents) {
    columns.push_back(TextColumn({"Inc.", true}, [](const RowContext& r) {
      return std::to_string(IncidentCount(r.session.incidents, r.driver.name));
    }));
  }
  columns.push_back(TextColumn({"Inc. pts", true}, [](const RowContext& r) {
    return NumberText(r.driver.incidentPoints);
  }));
  columns.push_back({{"Penalties"}, HasPenalty, WritePenalties});
  if (race) {
    columns.push_back(
        TextColumn({"Status"}, [](const RowContext& r) { return StatusText(r.driver); }));
  }
}

std::string Caption(const Session& session, std::string_view group) {
  const bool race = session.kind == SessionKind::Race;
  std::string caption = race ? "Race classification" : KindName(session.kind) + " classification";
  if (!group.empty()) caption.append(" of ").append(group);
  if (!race) caption.append(", by best lap");
  return caption;
}

// One classification table: the whole field, or with `group` ("class GT3") the
// cars of one class.
void WriteTable(HtmlWriter& out, const SessionFacts& facts, const Session& session,
                std::string_view group, const ClassificationExtras& extras) {
  const bool race = session.kind == SessionKind::Race;
  std::vector<Column> columns = ResultColumns(race);
  AddClassColumns(columns, extras);
  if (race) AddRaceColumns(columns);
  AddOtherColumns(columns, race, extras);
  std::vector<RowContext> rows;
  for (std::size_t row = 0; row < session.results.size(); ++row) {
    rows.push_back({session, session.results[row], row, extras, facts});
  }
  std::erase_if(columns, [&rows](const Column& column) {
    return std::none_of(rows.begin(), rows.end(), column.has);
  });
  const std::string caption = Caption(session, group);
  OpenTable(out, caption + ", scrolls sideways", caption);
  std::vector<Heading> headings;
  for (const Column& column : columns) headings.push_back(column.heading);
  WriteHeadings(out, headings);
  for (const RowContext& row : rows) {
    out.Markup("<tr>");
    for (const Column& column : columns) column.write(out, row);
    out.Markup("</tr>\n");
  }
  CloseTable(out);
}

// The key to the columns a classification shows.
void WriteNote(HtmlWriter& out, const SessionFacts& facts) {
  const Session& session = facts.session;
  std::string note;
  const auto any = [&session](auto has) {
    return std::any_of(session.results.begin(), session.results.end(), has);
  };
  if (session.kind == SessionKind::Race &&
      any([](const DriverResult& d) { return d.positionsGained.has_value(); })) {
    note.append("+/\xE2\x88\x92: places gained or lost against the grid. ");
  }
  if (facts.fastestLapMs) {
    note.append("Best lap: <span class=\"fastest\">&nbsp;purple&nbsp;</span> the fastest of the ")
        .append(session.kind == SessionKind::Race ? "race. " : "session. ");
  }
  if (any([](const DriverResult& d) { return d.lapsLed.has_value(); })) {
    note.append("Led: laps completed in the lead. ");
  }
  if (note.empty()) return;
  note.pop_back();
  out.Markup("<p class=\"note\">");
  out.Markup(note);
  out.Markup("</p>\n");
}

}  // namespace

void WriteClassification(HtmlWriter& out, const SessionFacts& facts) {
  OpenSection(out, "classification", "Classification");
  const ClassificationExtras extras = ExtrasOf(facts);
  WriteClassLinks(out, facts.groups);
  WriteTable(out, facts, facts.session, "", extras);
  WriteNote(out, facts);
  WriteExtrasNote(out, extras);
  WriteClassTables(
      out, facts.session, extras,
      [&facts](HtmlWriter& out, const Session& session, std::string_view group,
               const ClassificationExtras& own) { WriteTable(out, facts, session, group, own); });
  CloseSection(out);
}

}  // namespace pitboard
