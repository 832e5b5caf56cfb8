#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "season/driver_book.h"

namespace pitboard {

// The lap records of a site's tracks, worked out from the DriverBook: per
// track, class (the car where a session has no classes) and kind of session
// (race or qualifying), the fastest valid lap, and each lap that held the
// record before it.

enum class RecordKind { Race, Qualifying };

struct TrackRecord {
  std::string track;
  std::string carClass;  // the class, else the car
  RecordKind kind = RecordKind::Race;
  std::optional<std::string> season;  // nullopt: all-time
  // Into DriverBook::starts: each lap that set the record, oldest first; the
  // last holds it now.
  std::vector<uint32_t> history;
};

struct TrackRecords {
  // All-time records, then those of each season, each by track, class and kind.
  std::vector<TrackRecord> records;
  // The starts whose lap set an all-time record when it was driven.
  std::set<uint32_t> setters;
};

// The records of every race and qualifying session of `book`, sessions taken
// by date (undated last, in the order added); a lap equal to the record
// doesn't take it, and of one session only its fastest lap (of the class)
// can take it.
TrackRecords ComputeTrackRecords(const DriverBook& book);

// "monza (gp)" gives "monza" and "gp": the track and the layout a file names
// together; without a layout in brackets, the whole name and nullopt.
std::pair<std::string, std::optional<std::string>> SplitLayout(const std::string& track);

}  // namespace pitboard
