/*
 * Turns the driver book and the track records into the hub's files, and gives a session page its
 * links into them. Both sides name a driver's page through DriverPageFile and the records page
 * through RECORDS_PAGE, so links and files agree. Drivers are known by their index in the book,
 * which holds for one build only; the lines kept between builds go by the driver's key instead.
 */
#include "site/hub_pages.h"

#include "json/hub_json.h"
#include "site/driver_page.h"
#include "site/records_page.h"

namespace pitboard {
namespace {

constexpr std::string_view INDEX_NAME = "index.html";
constexpr std::string_view DRIVERS_JSON = "drivers.json";
constexpr std::string_view RECORDS_JSON = "records.json";

}  // namespace

SessionHubLinks HubLinksOf(const DriverBook& book, const TrackRecords& records, uint32_t session) {
  SessionHubLinks links;
  // `at` throws when the book has no such session.
  const BookSession& place = book.sessions().at(session);
  if (!place.track.empty())
    links.recordsHref = std::string(RECORDS_PAGE) + "#" + TrackAnchor(place.track);
  for (std::size_t i = 0; i < place.field.size(); ++i) {
    links.driverHrefs.push_back(DriverPageFile(book.drivers()[place.field[i]]));
    // `setters` holds numbers that run on through the book's sessions, so a session's first number
    // is added to the index. With firstStart 20, index 2 is looked up as 22 and noted as place 3.
    if (records.setters.count(place.firstStart + static_cast<uint32_t>(i)) > 0) {
      links.recordPlaces.push_back(static_cast<int>(i + 1));
    }
  }
  return links;
}

void WriteHubPages(const std::wstring& folder, const DriverBook& book, const TrackRecords& records,
                   const std::string& siteTitle, SiteOutcome& outcome,
                   const std::set<uint32_t>* drivers, DriverLines* kept) {
  const DriverPageInfo info{siteTitle, std::string(INDEX_NAME), std::string(RECORDS_PAGE)};
  for (uint32_t driver = 0; driver < book.drivers().size(); ++driver) {
    if (drivers && drivers->count(driver) == 0) continue;
    PutSiteFile(
        SitePath(folder, DriverPageFile(book.drivers()[driver])),
        [&](PageSink& sink) {
          return WriteHtml(
              sink, [&](HtmlWriter& out) { WriteDriverPage(out, book, records, driver, info); });
        },
        outcome);
  }
  PutSiteFile(
      SitePath(folder, RECORDS_PAGE),
      [&](PageSink& sink) {
        return WriteHtml(sink, [&](HtmlWriter& out) {
          WriteRecordsPage(out, book, records, siteTitle, std::string(INDEX_NAME));
        });
      },
      outcome);
  DriverLines lines;
  // Gives a driver's line for drivers.json and notes it in `lines`. A kept line is used again only
  // when `drivers` is given and leaves this driver out; otherwise it is built from the book. The
  // move empties the kept entry, so a driver's line should be asked for once per build.
  const auto lineOf = [&](uint32_t driver) {
    const std::string& key = book.drivers()[driver].key;
    const auto old = kept ? kept->find(key) : DriverLines::iterator();
    const bool stays = kept && old != kept->end() && drivers && drivers->count(driver) == 0;
    std::string& line = lines[key];
    line = stays ? std::move(old->second) : DriversJsonLine(book, driver);
    return line;
  };
  PutSiteFile(
      SitePath(folder, DRIVERS_JSON),
      [&](PageSink& sink) { return WriteDriversJson(book, sink, lineOf); }, outcome);
  // Has to follow the writing of drivers.json, as that is what fills `lines`. Replacing the whole
  // map also lets go of drivers no longer in the book.
  if (kept) *kept = std::move(lines);
  PutSiteFile(
      SitePath(folder, RECORDS_JSON),
      [&](PageSink& sink) { return WriteRecordsJson(book, records, sink); }, outcome);
}

}  // namespace pitboard
