#pragma once

#include <string>

#include "season/driver_book.h"
#include "season/track_records.h"
#include "site/html_writer.h"

namespace pitboard {

// Writes the track records' page: for each track, its all-time records in
// qualifying and in races per class (or car), each with the laps that held it
// before, then the records of each season.
void WriteRecordsPage(HtmlWriter& out, const DriverBook& book, const TrackRecords& records,
                      const std::string& siteTitle, const std::string& indexHref);

// The id of a track's part of the records page, from its name: "track-" and
// small ASCII letters, digits and "-".
std::string TrackAnchor(const std::string& track);

}  // namespace pitboard
