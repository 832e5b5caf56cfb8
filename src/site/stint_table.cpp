// The stints table: each car's runs between pit stops, with their tyres and drivers.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "display/time_text.h"
#include "site/class_groups.h"
#include "site/detail_sections.h"
#include "site/section_parts.h"
#include "site/session_details.h"
#include "site/stints.h"

namespace pitboard {
namespace {

// The UTF-8 bytes of U+2013, written between the first and last lap of a stint.
constexpr std::string_view EN_DASH = "\xE2\x80\x93";

// One pair for TyreClass to try; several words may share a class, as "wet" and "rain" do.
struct TyreColour {
  std::string_view word;  // in the compound's name, in lower case
  std::string_view cssClass;
};

// The colours tyres wear by convention, by a word of the compound's name.
constexpr std::array<TyreColour, 6> TYRE_COLOURS = {{
    {"soft", "ty-soft"},
    {"medium", "ty-medium"},
    {"hard", "ty-hard"},
    {"inter", "ty-inter"},
    {"wet", "ty-wet"},
    {"rain", "ty-wet"},
}};

// Looks for each word anywhere in the lowered name, so "Supersoft" gives ty-soft. The view
// returned points at a string literal, not at the local copy, and so outlives the call.
std::string_view TyreClass(const std::string& compound) {
  std::string lower = compound;
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // the bytes of a non-ASCII name can be where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The first match in table order wins: a name with both "soft" and "wet" in it gets ty-soft.
  for (const TyreColour& colour : TYRE_COLOURS) {
    if (lower.find(colour.word) != std::string::npos) return colour.cssClass;
  }
  return "";
}

// "[Soft] 1–13 · 13 laps", then "pit lap 13 · best 1:40.746 · Ana Ruiz".
void WriteStintCell(HtmlWriter& out, const Stint& stint, bool shared) {
  out.Markup("<td class=\"stint\">");
  if (stint.compound) {
    out.Element("<span class=\"tyre ", TyreClass(*stint.compound), "\">");
    out.Element("", *stint.compound, "</span> ");
  }
  out.Markup("<b>");
  out.Number(stint.firstLap);
  // A stint of a single lap shows "5", not "5–5".
  if (stint.lastLap != stint.firstLap) {
    out.Markup(EN_DASH);
    out.Number(stint.lastLap);
  }
  // Both ends count: laps 14 to 20 make 20 - 14 + 1 = 7 laps.
  const int laps = stint.lastLap - stint.firstLap + 1;
  out.Markup("</b> \xC2\xB7 ");
  out.Number(laps);
  out.Markup(laps == 1 ? " lap" : " laps");
  // The notes are gathered first because each may be absent; the loop below can then put
  // separators only between those there are.
  std::vector<std::string> notes;
  if (stint.endsInPit) notes.push_back("pit lap " + std::to_string(stint.lastLap));
  if (stint.bestLapMs) notes.push_back("best " + FormatLapTime(*stint.bestLapMs));
  if (shared && stint.driver) notes.push_back(*stint.driver);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The first note opens the small element, and the check after the loop closes it under the
    // matching condition, so a stint without notes gets neither tag.
    out.Markup(i == 0 ? "<small>" : " \xC2\xB7 ");
    out.Text(notes[i]);
  }
  if (!notes.empty()) out.Markup("</small>");
  out.Markup("</td>");
}

}  // namespace

// Works in two passes: the first finds the stints of every car and the largest number of them,
// which the headings need before any row is written; the second writes the rows.
void WriteStints(HtmlWriter& out, const SessionFacts& facts) {
  const Session& session = facts.session;
  const SessionDetails& details = facts.details;
  if (!details.stints) return;
  // Where the file counts no stops nor marks pit laps, nobody has a count.
  const bool stopsKnown = details.pitStops || details.pitLaps;
  std::vector<std::vector<Stint>> stints;
  std::size_t columns = 0;
  // Filled in the order of session.results, so that stints[i] below belongs to results[i].
  for (const DriverResult& driver : session.results) {
    stints.push_back(StintsOf(driver));
    columns = std::max(columns, stints.back().size());
  }
  const ClassGroups& groups = facts.groups;
  OpenSection(out, "stints", "Stints and tyres");
  OpenTable(out, "Stints, scrolls sideways", "Stints of every car");
  out.Markup(
      "<thead><tr><th scope=\"col\" class=\"num\">Pos</th>"
      "<th scope=\"col\" class=\"driver\">Driver</th>");
  if (stopsKnown) out.Markup("<th scope=\"col\" class=\"num\">Stops</th>");
  for (std::size_t stint = 1; stint <= columns; ++stint) {
    out.Markup("<th scope=\"col\">Stint ");
    out.Number(static_cast<int64_t>(stint));
    out.Markup("</th>");
  }
  out.Markup("</tr></thead>\n<tbody>\n");
  for (std::size_t i = 0; i < session.results.size(); ++i) {
    const DriverResult& driver = session.results[i];
    out.Markup("<tr>");
    WriteCell(out, std::to_string(driver.position), "num");
    WriteDriverCell(out, driver, groups.BandOf(driver));
    if (stopsKnown) {
      // A single car may still have no count when the column is shown; its cell stays blank rather
      // than saying 0.
      const std::optional<int> stops = PitStopsOf(driver, details);
      WriteCell(out, stops ? std::to_string(*stops) : std::string(), "num");
    }
    for (const Stint& stint : stints[i]) WriteStintCell(out, stint, driver.drivers.size() > 1);
    // Fills the row up to the width of the headings: with 4 stint columns, a car with 2 stints
    // gets 2 empty cells, and one with no laps gets 4.
    for (std::size_t rest = stints[i].size(); rest < columns; ++rest) out.Markup("<td></td>");
    out.Markup("</tr>\n");
  }
  CloseTable(out);
  out.Markup(
      "<p class=\"note\">A stint runs from the pits (or the start) to the pits (or the flag): "
      "its laps, its tyres, the lap the car came into the pits on, its best lap and, in a shared "
      "car, its driver.</p>\n");
  CloseSection(out);
}

}  // namespace pitboard
