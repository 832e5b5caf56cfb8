// The sectors table: best lap and theoretical best, the sectors of the best lap
// (purple: the best of the session or class; green: his own best) and the
// best sectors of every driver (purple: the best of the session or class).
#include <string>
#include <vector>

#include "display/time_text.h"
#include "site/class_groups.h"
#include "site/detail_sections.h"
#include "site/section_parts.h"
#include "site/sector_times.h"
#include "site/session_details.h"

namespace pitboard {
namespace {

// "36.123" under a minute, else as a lap time: "1:02.345".
std::string FormatSectorTime(int64_t ms) {
  // Only the exact prefix "0:" is cut, so 36123 ms loses its zero minutes while "10:02.345" stays
  // whole, as its second character is no colon.
  const std::string text = FormatLapTime(ms);
  return text.starts_with("0:") ? text.substr(2) : text;
}

// For each driver of the session, the fastest sectors of his class, or of the
// session when the cars race in no classes or he is in none.
std::vector<std::vector<std::optional<int32_t>>> FastestOfEach(
    const Session& session, const ClassGroups& groups, const std::vector<DriverSectors>& sectors,
    int count) {
  // These vectors hold pointers into `sectors`, which must stay in place while they are used and
  // must have an entry for each result, in the same order.
  std::vector<const DriverSectors*> all;
  std::vector<std::vector<const DriverSectors*>> members(groups.Names().size());
  for (std::size_t i = 0; i < session.results.size(); ++i) {
    all.push_back(&sectors[i]);
    if (const auto group = groups.GroupOf(session.results[i]))
      members[*group].push_back(&sectors[i]);
  }
  std::vector<std::vector<std::optional<int32_t>>> ofGroup;
  // Each class is worked out once here and its row then copied to its drivers, rather than
  // searched again for each of them.
  for (const auto& group : members) ofGroup.push_back(FastestSectors(group, count));
  const std::vector<std::optional<int32_t>> ofSession = FastestSectors(all, count);
  std::vector<std::vector<std::optional<int32_t>>> fastest;
  for (const DriverResult& driver : session.results) {
    const std::optional<std::size_t> group = groups.GroupOf(driver);
    // The result lines up with session.results by index, which lets WriteSectors pair row i with
    // fastest[i].
    fastest.push_back(group ? ofGroup[*group] : ofSession);
  }
  return fastest;
}

// Writes one sector time and picks its shade. Purple is tested before green, so a time that is
// both his own best and the best of his class shows purple.
void WriteSectorCell(HtmlWriter& out, const std::optional<int32_t>& time,
                     const std::optional<int32_t>& fastest, const std::optional<int32_t>& own) {
  // A missing time still takes up a cell, or the later times of the row would slide under the
  // wrong headings.
  if (!time) return WriteCell(out, "", "num");
  std::string_view shade = "num";
  // The comparison includes equality because the fastest time is itself one of the times shown.
  // When two drivers share 29000, both cells turn purple.
  if (fastest && *time <= *fastest) {
    shade = "num fastest";
  } else if (own && *time <= *own) {
    // With an own best of 29800, a 30500 in his best lap stays plain, while a 29800 turns green
    // unless it is already purple.
    shade = "num pb";
  }
  WriteCell(out, FormatSectorTime(*time), shade);
}

// The first row holds four headings two rows tall and two group headings `count` columns wide; the
// second holds the sector numbers under the groups. Three sectors make 4 + 2 * 3 = 10 columns, and
// WriteSectorRow has to write as many cells.
void WriteSectorHeadings(HtmlWriter& out, int count) {
  out.Markup(
      "<thead><tr><th scope=\"col\" rowspan=\"2\" class=\"num\">Pos</th>"
      "<th scope=\"col\" rowspan=\"2\" class=\"driver\">Driver</th>"
      "<th scope=\"col\" rowspan=\"2\" class=\"num\">Best lap</th>"
      "<th scope=\"col\" rowspan=\"2\" class=\"num\">Theoretical best</th>");
  out.Markup("<th scope=\"colgroup\" colspan=\"");
  out.Number(count);
  out.Markup("\">Sectors of his best lap</th><th scope=\"colgroup\" colspan=\"");
  out.Number(count);
  out.Markup("\">His best sectors</th></tr>\n<tr>");
  for (int twice = 0; twice < 2; ++twice) {
    for (int sector = 1; sector <= count; ++sector) {
      out.Markup("<th scope=\"col\" class=\"num\">S");
      out.Number(sector);
      out.Markup("</th>");
    }
  }
  out.Markup("</tr></thead>\n<tbody>\n");
}

// The length of `fastest` sets how many sector cells each half of the row gets, so `sectors.best`
// must be at least that long.
void WriteSectorRow(HtmlWriter& out, const DriverResult& driver, const DriverSectors& sectors,
                    const std::vector<std::optional<int32_t>>& fastest, std::string_view band) {
  out.Markup("<tr>");
  WriteCell(out, std::to_string(driver.position), "num");
  WriteDriverCell(out, driver, band);
  WriteCell(out, driver.bestLapMs ? FormatLapTime(*driver.bestLapMs) : std::string(), "num");
  WriteCell(out, sectors.theoreticalMs ? FormatLapTime(*sectors.theoreticalMs) : std::string(),
            "num");
  for (std::size_t i = 0; i < fastest.size(); ++i) {
    // A driver without sectors for a best lap has an empty ofBestLap, so the index is checked and
    // his cells come out blank.
    const std::optional<int32_t> time =
        i < sectors.ofBestLap.size() ? sectors.ofBestLap[i] : std::nullopt;
    WriteSectorCell(out, time, fastest[i], sectors.best[i]);
  }
  for (std::size_t i = 0; i < fastest.size(); ++i) {
    // No own best is passed here: each of these times is his own best, so green would mark every
    // cell that isn't purple.
    WriteSectorCell(out, sectors.best[i], fastest[i], std::nullopt);
  }
  out.Markup("</tr>\n");
}

}  // namespace

void WriteSectors(HtmlWriter& out, const SessionFacts& facts) {
  const Session& session = facts.session;
  const int count = SectorCount(session);
  // Without sector times the section is left out altogether, heading and note included.
  if (count == 0) return;
  const ClassGroups& groups = facts.groups;
  std::vector<DriverSectors> sectors;
  // One entry for each result, in result order, as FastestOfEach and the row loop both index the
  // two lists together.
  for (const DriverResult& driver : session.results) sectors.push_back(SectorsOf(driver, count));
  const auto fastest = FastestOfEach(session, groups, sectors, count);

  OpenSection(out, "sectors", "Sectors");
  OpenTable(out, "Sectors, scrolls sideways", "Best lap, theoretical best and sectors");
  WriteSectorHeadings(out, count);
  for (std::size_t i = 0; i < session.results.size(); ++i) {
    const DriverResult& driver = session.results[i];
    WriteSectorRow(out, driver, sectors[i], fastest[i], groups.BandOf(driver));
  }
  CloseTable(out);
  out.Element(
      "<p class=\"note\">Theoretical best: the sum of his best sectors shown here. Sectors: "
      "<span class=\"fastest\">&nbsp;purple&nbsp;</span> the best of ",
      groups.Grouped() ? (groups.ByCategory() ? "his category" : "his class") : "the session",
      "; in his best lap, <span class=\"pb\">&nbsp;green&nbsp;</span> his own best.");
  // The paragraph opened by the note above is still open, so both branches have to close it.
  out.Markup(facts.details.voided ? " Voided laps don't count.</p>\n" : "</p>\n");
  CloseSection(out);
}

}  // namespace pitboard
