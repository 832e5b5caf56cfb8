#pragma once

#include "report/page_sink.h"
#include "season/driver_book.h"
#include "season/track_records.h"

namespace pitboard {

// drivers.json and records.json, as docs/json.md describes them field by
// field. UTF-8, one driver or record a line, ending in a line end. Written to
// `sink` a driver at a time, so that the document of thousands of drivers is
// never held whole; false when a write fails. Commits nothing.

bool WriteDriversJson(const DriverBook& book, PageSink& sink);

bool WriteRecordsJson(const DriverBook& book, const TrackRecords& records, PageSink& sink);

}  // namespace pitboard
