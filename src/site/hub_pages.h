#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "season/driver_book.h"
#include "season/track_records.h"
#include "site/site_file.h"

namespace pitboard {

// The pages of a site about its people and places, over every session of the
// site: a page per driver, records.html, drivers.json and records.json.

inline constexpr std::string_view RECORDS_PAGE = "records.html";

// A session page's links into them.
struct SessionHubLinks {
  std::string recordsHref;  // the track's part of the records page
  // Per result in classification order: his page.
  std::vector<std::string> driverHrefs;
  // The places (from 1) of the results whose best lap set a track record.
  std::vector<int> recordPlaces;
};

// The links of the book's session `session`.
SessionHubLinks HubLinksOf(const DriverBook& book, const TrackRecords& records, uint32_t session);

// Lines of drivers.json kept from one build to the next, by driver key.
using DriverLines = std::map<std::string, std::string>;

// Writes the pages of the drivers `drivers` names (of every driver when null),
// the records page and both documents into `folder`, each named in `outcome`.
// With `kept`, drivers.json takes the lines kept there of the drivers that
// `drivers` doesn't name, and `kept` ends with the lines of this one.
void WriteHubPages(const std::wstring& folder, const DriverBook& book, const TrackRecords& records,
                   const std::string& siteTitle, SiteOutcome& outcome,
                   const std::set<uint32_t>* drivers = nullptr, DriverLines* kept = nullptr);

}  // namespace pitboard
