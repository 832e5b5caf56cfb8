#pragma once

#include <string>
#include <vector>

#include "season/driver_book.h"
#include "site/html_writer.h"
#include "site/site_plan.h"

namespace pitboard {

// Writes the site's index: `siteTitle`, then each event of `plan` in its
// order (track, date, game) with a link to each of its session pages and who
// won it or set its fastest lap.
// With `book`, a link to the track records and to every driver's page.
void WriteIndexPage(HtmlWriter& out, const std::vector<PlannedEvent>& plan,
                    const std::string& siteTitle, const DriverBook* book = nullptr);

// The links to the track records' page and to every driver's page of `book`.
void WriteHubLinks(HtmlWriter& out, const DriverBook& book);

// The list of `sessions`, each a link to its page with a race's podium and
// fastest lap, or another session's fastest; where the cars race in classes,
// the overall winner (or fastest), then each class's podium and fastest lap
// (or its fastest).
void WriteSessionLinks(HtmlWriter& out, const std::vector<PlannedSession>& sessions);

// The places (from 0) in `session`'s results of the drivers the index names:
// the first three and the fastest of the whole field and of each class. A site
// that keeps only these of a session, without their laps, writes the same index.
std::vector<std::size_t> DriversTheIndexNames(const Session& session);

// The title of the whole site: the title given, else the events' folder name
// when they share one, else "Results".
std::string IndexTitle(const std::vector<PlannedEvent>& plan);

}  // namespace pitboard
