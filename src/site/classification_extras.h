#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "site/class_groups.h"
#include "site/html_writer.h"
#include "site/session_details.h"
#include "site/section_parts.h"

namespace pitboard {

// What a classification table shows beyond the columns every session has, from
// what its session holds: the class (and category) of each car and his place
// in it, pit stops, incidents. For a session that has none of these the table
// is the one it always was.
struct ClassificationExtras {
  const ClassGroups* groups = nullptr;        // the session's classes
  const std::vector<int>* overall = nullptr;  // a class's own table: each row's overall place
  SessionDetails details;
  // A session without lap times (iRacing's results) leaves out the columns
  // no row of it fills: the lap of the best lap and laps led always, the team
  // where nobody has one.
  bool teamColumn = true;
  bool lapColumns = true;  // "on lap", and "Led" in a race
};

ClassificationExtras ExtrasOf(const Session& session, const ClassGroups& groups);

// The name of group `group` on its colour.
void WriteBadge(HtmlWriter& out, const ClassGroups& groups, std::size_t group);

// After the driver, when the cars race in classes: "Class" (with its
// category) and "In class". In a class's own table: "Overall", and the
// category where cars have one.
void AddClassHeadings(std::vector<Heading>& headings, const ClassificationExtras& extras);
void WriteClassCells(HtmlWriter& out, const DriverResult& driver, std::size_t row,
                     const ClassificationExtras& extras);

// "Stops" where the file gives pit stops or pit laps, "Inc." where it reports
// incidents, "Inc. pts" where it counts incident points.
void AddCountHeadings(std::vector<Heading>& headings, const ClassificationExtras& extras);
void WriteCountCells(HtmlWriter& out, const Session& session, const DriverResult& driver,
                     const ClassificationExtras& extras);

// The CSS classes of a best lap's cell: purple for the fastest of the session
// (`fastest`), framed in purple for the fastest of his class, else green.
std::string_view BestLapClass(const DriverResult& driver, std::optional<int64_t> fastest,
                              const ClassificationExtras& extras);

// His colour band for his header cell, or "" when the cars race in no classes.
std::string_view BandOf(const DriverResult& driver, const ClassificationExtras& extras);

// Writes a classification table of `session`: the whole field, or with
// `group` ("class GT3") the cars of one class.
using ClassificationTable =
    std::function<void(HtmlWriter& out, const Session& session, std::string_view group,
                       const ClassificationExtras& extras)>;

// Where the cars race in classes: links to each class's table, the fastest
// lap of each class, then one table per class (its cars placed among
// themselves) written by `table`. Nothing otherwise.
void WriteClassLinks(HtmlWriter& out, const ClassGroups& groups);
void WriteClassTables(HtmlWriter& out, const Session& session, const ClassificationExtras& extras,
                      const ClassificationTable& table);

// The notes under a classification for what its extra columns mean; nothing
// when it has none.
void WriteExtrasNote(HtmlWriter& out, const ClassificationExtras& extras);

}  // namespace pitboard
