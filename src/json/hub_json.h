#pragma once

#include <functional>
#include <string>

#include "report/page_sink.h"
#include "season/driver_book.h"
#include "season/track_records.h"

namespace pitboard {

// drivers.json and records.json, as docs/json.md describes them field by
// field. UTF-8, one driver or record a line, ending in a line end. Written to
// `sink` a driver at a time, so that the document of thousands of drivers is
// never held whole; false when a write fails. Commits nothing.

bool WriteDriversJson(const DriverBook& book, PageSink& sink);
// The same, each driver's line given by `lineOf` (a site that keeps the lines
// of the drivers a change didn't touch).
bool WriteDriversJson(const DriverBook& book, PageSink& sink,
                      const std::function<std::string(uint32_t)>& lineOf);
// The line of drivers.json of the book's driver `driver`.
std::string DriversJsonLine(const DriverBook& book, uint32_t driver);

bool WriteRecordsJson(const DriverBook& book, const TrackRecords& records, PageSink& sink);

}  // namespace pitboard
