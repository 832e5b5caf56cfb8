/*
 * Writes the lap records as tables, the all-time ones first, then those of each season when there
 * is more than one. Each pass of WriteRecordsOf walks the whole list, keeps the records of its
 * season and opens a new section whenever the track changes. Records of one track must therefore
 * be adjacent within a season, or a second section with the same id would follow. A record's
 * history holds indexes into the book's starts, and through these a row finds its session and
 * driver.
 */
#include "site/records_page.h"

#include <algorithm>

#include "session/iso_date.h"
#include "site/driver_page.h"
#include "site/page_css.h"
#include "site/page_frame.h"
#include "site/page_style.h"
#include "site/section_parts.h"
#include "display/time_text.h"

namespace pitboard {
namespace {

// A text shorter than an ISO date is shown as it stands.
std::string DateOf(const BookSession& session) {
  if (session.date.size() >= ISO_DATE_SIZE) return std::string(IsoDatePart(session.date));
  return session.date;
}

// One lap that held a record: who, in what, when, and where it was set.
void WriteLapRow(HtmlWriter& out, const DriverBook& book, uint32_t index, std::string_view first) {
  // The indexes aren't checked, so the records must have been computed from this same book.
  const BookStart& start = book.starts()[index];
  const BookSession& session = book.sessions()[start.session];
  const BookDriver& driver = book.drivers()[start.driver];
  out.Element("<tr><th scope=\"row\">", first, "</th>");
  // Dereferenced without a test: a start listed in a history must have a best lap.
  out.Element("<td class=\"num\">", FormatLapTime(*start.bestLapMs), "</td>");
  out.Element("<td><a href=\"", DriverPageFile(driver), "\">");
  out.Element("", driver.name, "</a></td>");
  WriteCell(out, start.vehicle);
  out.Element("<td><a href=\"", ResultLink(book, start), "\">");
  out.Element("", DateOf(session) + " " + session.name, "</a></td></tr>\n");
}

// A record's table: the holder, then each lap it beat, newest first.
void WriteRecord(HtmlWriter& out, const DriverBook& book, const TrackRecord& record) {
  const std::string kind = record.kind == RecordKind::Race ? "race" : "qualifying";
  std::string caption = record.carClass.empty() ? "Any car" : record.carClass;
  caption.append(", ").append(kind);
  OpenTable(out, caption + " record", caption);
  WriteHeadings(out, {{"Held"}, {"Lap", true}, {"Driver"}, {"Car"}, {"Session"}});
  // The test comes before the decrement, so three laps give i = 2, 1, 0 and an empty history gives
  // no row. The last entry is the standing record.
  for (std::size_t i = record.history.size(); i-- > 0;) {
    WriteLapRow(out, book, record.history[i], i + 1 == record.history.size() ? "Record" : "Before");
  }
  CloseTable(out);
}

// The records of `season` (all-time when nullopt), a section a track.
void WriteRecordsOf(HtmlWriter& out, const DriverBook& book, const TrackRecords& records,
                    const std::optional<std::string>& season) {
  std::string track;
  for (const TrackRecord& record : records.records) {
    // An empty optional equals only another empty one, so the all-time pass skips every record
    // that has a season.
    if (record.season != season) continue;
    if (record.track != track) {
      if (!track.empty()) CloseSection(out);
      track = record.track;
      // substr(6) cuts the "track-" that TrackAnchor puts first: "Spa" in "2023 Cup" gives
      // "track-spa-2023-cup", apart from the all-time "track-spa".
      const std::string id =
          season ? TrackAnchor(track) + "-" + TrackAnchor(*season).substr(6) : TrackAnchor(track);
      OpenSection(out, id, season ? track + " \xC2\xB7 " + *season : track);
    }
    WriteRecord(out, book, record);
  }
  if (!track.empty()) CloseSection(out);
}

}  // namespace

// A run of other characters gives a single "-", so "Brands Hatch (GP)" becomes
// "track-brands-hatch-gp-". The prefix means back() never meets an empty string.
std::string TrackAnchor(const std::string& track) {
  std::string anchor = "track-";
  for (const char c : track) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      anchor.push_back(c);
    } else if (c >= 'A' && c <= 'Z') {
      anchor.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (anchor.back() != '-') {
      anchor.push_back('-');
    }
  }
  return anchor;
}

void WriteRecordsPage(HtmlWriter& out, const DriverBook& book, const TrackRecords& records,
                      const std::string& siteTitle, const std::string& indexHref) {
  WritePageStart(out, "Track records \xC2\xB7 " + siteTitle, HUB_PAGE_CSS, AccentOf({}));
  out.Element("<header class=\"band\">\n<p><a href=\"", indexHref, "\">");
  out.Element("", siteTitle, "</a></p>\n<h1>Track records</h1>\n");
  out.Markup(
      "<p>The fastest valid lap at each track in each class (or car), in qualifying and in "
      "races, with the laps that held the record before it.</p>\n</header>\n<main>\n");
  WriteRecordsOf(out, book, records, std::nullopt);
  // Seasons keep the order in which the records first name them.
  std::vector<std::string> seasons;
  for (const TrackRecord& record : records.records) {
    if (record.season && std::find(seasons.begin(), seasons.end(), *record.season) == seasons.end())
      seasons.push_back(*record.season);
  }
  if (seasons.size() > 1) {
    for (const std::string& season : seasons) WriteRecordsOf(out, book, records, season);
  }
  out.Markup("</main>\n");
  WritePageEnd(out);
}

}  // namespace pitboard
