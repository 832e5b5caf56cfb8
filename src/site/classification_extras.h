#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "session/session.h"
#include "site/class_groups.h"
#include "site/html_writer.h"
#include "site/section_parts.h"
#include "site/session_details.h"
#include "site/session_facts.h"

namespace pitboard {

// What a classification table shows beyond the columns every session has, from
// what its session holds: the class (and category) of each car and his place
// in it, pit stops, incidents. For a session that has none of these the table
// is the one it always was.
struct ClassificationExtras {
  const ClassGroups* groups = nullptr;        // the session's classes
  const std::vector<int>* overall = nullptr;  // a class's own table: each row's overall place
  SessionDetails details;
  std::optional<int64_t> fastestLapMs;  // the fastest lap of the table's cars
};

ClassificationExtras ExtrasOf(const SessionFacts& facts);

// The name of group `group` on its colour.
void WriteBadge(HtmlWriter& out, const ClassGroups& groups, std::size_t group);

// A car's class cell: its badge, with its category ("GT3 Pro").
void WriteClassCell(HtmlWriter& out, const DriverResult& driver, const ClassGroups& groups);

// The CSS classes of a best lap's cell: purple for the fastest of the session
// (`fastest`), framed in purple for the fastest of his class, else none: a best
// lap is the driver's own best by definition.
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
