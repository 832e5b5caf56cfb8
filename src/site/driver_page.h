#pragma once

#include <string>

#include "season/driver_book.h"
#include "season/track_records.h"
#include "site/html_writer.h"

namespace pitboard {

// What a driver's page says beyond the book.
struct DriverPageInfo {
  std::string siteTitle;
  std::string indexHref;    // the site's index
  std::string recordsHref;  // the track records' page
};

// Writes the page of `driver`: the names he raced as, his totals per season
// and overall, his finishing places over time as a chart, his personal best
// at each track in each class (or car), his rivals, and every session he took
// part in, newest first, each linked to his result on its page.
void WriteDriverPage(HtmlWriter& out, const DriverBook& book, const TrackRecords& records,
                     uint32_t driver, const DriverPageInfo& info);

}  // namespace pitboard
