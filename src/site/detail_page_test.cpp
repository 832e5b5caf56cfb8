// The parts of a session page for classes, sectors, stints and incidents, on
// the sample sessions built in code.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "report/page_in_memory.h"
#include "session/classification.h"
#include "session/events.h"
#include "site/index_page.h"
#include "site/session_page.h"
#include "support/detail_sessions.h"

namespace pitboard {
namespace {

std::string PageOf(const Session& session, std::vector<StewardsDecision> decisions = {}) {
  PageInMemory sink;
  HtmlWriter out(sink);
  SessionPageInfo info{"Cup", "Race", "index.html"};
  info.decisions = std::move(decisions);
  WriteSessionPage(out, session, info);
  EXPECT_TRUE(out.Flush());
  return sink.bytes();
}

// The part of `page` from `from` up to the next `to` after it.
std::string Between(const std::string& page, std::string_view from, std::string_view to) {
  const std::size_t start = page.find(from);
  if (start == std::string::npos) return std::string();
  const std::size_t end = page.find(to, start + from.size());
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The drivers named by the row headers of `html`, in order (inside the link
// to a driver's section where there is one).
std::vector<std::string> RowDrivers(const std::string& html) {
  std::vector<std::string> names;
  for (std::size_t at = html.find("<th scope=\"row\" class=\"driver"); at != std::string::npos;
       at = html.find("<th scope=\"row\" class=\"driver", at + 1)) {
    std::size_t start = html.find('>', at) + 1;
    std::size_t end = html.find("</th>", start);
    if (html.compare(start, 3, "<a ") == 0) {
      start = html.find('>', start) + 1;
      end = html.find("</a>", start);
    }
    names.push_back(html.substr(start, end - start));
  }
  return names;
}

// The cells of `driver`'s row in `table`, each as written, under its column's heading.
std::map<std::string, std::string> RowOf(const std::string& table, std::string_view driver) {
  static const std::regex HEADING("<th scope=\"col\"[^>]*>([^<]*)</th>");
  static const std::regex CELL("<t[dh][^>]*>.*?</t[dh]>");
  std::vector<std::string> headings;
  const std::string head = Between(table, "<thead>", "</thead>");
  for (std::sregex_iterator h(head.begin(), head.end(), HEADING), end; h != end; ++h) {
    headings.push_back((*h)[1]);
  }
  std::size_t header = table.find(">" + std::string(driver) + "</a></th>");
  if (header == std::string::npos) header = table.find(">" + std::string(driver) + "</th>");
  const std::size_t start = table.rfind("<tr>", header);
  const std::string line = table.substr(start, table.find("</tr>", header) - start);
  std::map<std::string, std::string> byHeading;
  std::size_t column = 0;
  for (std::sregex_iterator c(line.begin(), line.end(), CELL), end;
       c != end && column < headings.size(); ++c) {
    byHeading[headings[column++]] = c->str();
  }
  return byHeading;
}

int Count(const std::string& text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(DetailPageTest, EachClassHasItsTableOfItsCarsPlacedAmongThemselves) {
  const std::string page = PageOf(testing::SampleMulticlassRace());
  const std::string links = Between(page, "<nav class=\"classes\"", "</nav>");
  EXPECT_EQ(Count(links, "<a href=\"#class-"), 3);
  const struct {
    const char* id;
    std::vector<std::string> drivers;
  } classes[] = {
      {"class-1", {"Anna Weber", "Ana Ruiz / Ben Okafor", "Carla Neri"}},
      {"class-2", {"Felix Moreau", "Dario Costa", "Eva Lind"}},
      {"class-3", {"Greta Holm", "Hugo Brandt", "Lena Vogel", "Kai &lt;K&gt; &amp; Berg"}},
  };
  for (const auto& group : classes) {
    const std::string table = Between(
        page, std::string("<div class=\"group\" id=\"") + group.id + "\">", "</div>\n</div>");
    EXPECT_EQ(RowDrivers(table), group.drivers) << group.id;
    // Its own winner's best lap is purple there; Felix, LMP2's winner, is 3rd overall.
    EXPECT_NE(table.find("<tr><td class=\"num\">1</td>"), std::string::npos) << group.id;
  }
  const std::string whole = Between(page, "<caption>Race classification</caption>", "</table>");
  EXPECT_EQ(RowDrivers(whole).size(), 10u);
  // The fastest of a class that isn't the fastest of the race is framed, not purple.
  EXPECT_EQ(Count(whole, "class=\"num fastest\""), 1);
  EXPECT_EQ(Count(whole, "class=\"num cfastest\""), 2);
  const std::map<std::string, std::string> felix = RowOf(whole, "Felix Moreau");
  EXPECT_EQ(felix.at("Driver"),
            "<th scope=\"row\" class=\"driver kb k1\"><a href=\"#driver-3\">Felix Moreau</a></th>");
  EXPECT_EQ(felix.at("Class"), "<td><span class=\"badge k1\">LMP2</span></td>");
  EXPECT_EQ(felix.at("In class"), "<td class=\"num\">1</td>");
  for (const char* id : {"class-1", "class-2", "class-3"}) {
    const std::string table = Between(page, std::string("id=\"") + id + "\">", "</table>");
    EXPECT_EQ(Count(table, "class=\"num fastest\""), 1) << id;
  }
}

TEST(DetailPageTest, LapTimesMarkPitLapsAndVoidedLapsAndShadeByClass) {
  const Session race = testing::SampleMulticlassRace();
  const std::string laps = Between(PageOf(race), "id=\"lap-times\"", "</section>");
  int pitLaps = 0;
  for (const DriverResult& driver : race.results) {
    for (const LapResult& lap : driver.lapTimes) pitLaps += lap.pit;
  }
  EXPECT_EQ(Count(laps, "<span class=\"pit\">pit</span></td>"), pitLaps);
  // Greta's voided lap was faster than her best: struck through, neither purple nor green.
  EXPECT_EQ(Count(laps, "<td class=\"num void\">"), 1);
  // One purple lap for each class.
  EXPECT_EQ(Count(laps, "<td class=\"num fastest\">"), 3);
  EXPECT_NE(laps.find("fastest lap of his class"), std::string::npos);
}

TEST(DetailPageTest, IncidentsAreNumberedMergedAndAnsweredByTheStewards) {
  const std::string page = PageOf(
      testing::SampleMulticlassRace(),
      {{"Greta Holm", "+5 s", "Causing a collision", 8, 9, 1}, {"Eva Lind", "Warning", "", 5, 5}});
  const std::string incidents = Between(page, "id=\"incidents\"", "</section>");
  // Five reports: the first contact's three are one incident.
  EXPECT_EQ(Count(incidents, "<tr id=\"incident-"), 3);
  const std::string first = Between(incidents, "<tr id=\"incident-1\">", "</tr>");
  EXPECT_NE(first.find("<td class=\"num\">845.9</td><td class=\"num\">3</td>"), std::string::npos)
      << first;
  EXPECT_NE(first.find("+5 s (Causing a collision)"), std::string::npos) << first;
  EXPECT_NE(Between(incidents, "<tr id=\"incident-2\">", "</tr>")
                .find("<td>Object contact</td><td></td>"),
            std::string::npos);
  EXPECT_NE(incidents.find("Drive Through: speeding in the pit lane"), std::string::npos);
  const std::string decisions = Between(page, "id=\"stewards\"", "</section>");
  EXPECT_EQ(Count(decisions, "<a href=\"#incident-1\">No. 1</a>"), 1);
  // Each car's incidents in the classification: Greta's, Hugo's, Kai's with the wall...
  const std::string whole = Between(page, "<caption>Race classification</caption>", "</table>");
  EXPECT_NE(whole.find("<th scope=\"col\" class=\"num\">Inc.</th>"), std::string::npos);
  EXPECT_EQ(RowOf(whole, "Greta Holm").at("Inc."), "<td class=\"num\">1</td>");
  EXPECT_EQ(RowOf(whole, "Anna Weber").at("Inc."), "<td class=\"num\">0</td>");
}

// A decision of the stewards or a penalty of the game is marked in the row it
// changed, its reason on hover, and leads to where it is told in full.
TEST(DetailPageTest, PenaltiesAreMarkedInTheDriversRow) {
  const std::string page = PageOf(testing::SampleMulticlassRace(),
                                  {{"Greta Holm", "+5 s", "Causing a collision", 8, 9, 1},
                                   {"Greta Holm", "Warning", "Said \"<b>\"", 9, 9}});
  const std::string whole = Between(page, "<caption>Race classification</caption>", "</table>");
  EXPECT_EQ(RowOf(whole, "Greta Holm").at("Penalties"),
            "<td><a href=\"#stewards\" title=\"Causing a collision\">+5 s</a>, "
            "<a href=\"#stewards\" title=\"Said &quot;&lt;b&gt;&quot;\">Warning</a></td>");
  EXPECT_EQ(RowOf(whole, "Lena Vogel").at("Penalties"),
            "<td><a href=\"#incidents\" title=\"Drive Through: speeding in the pit lane\">by "
            "the game</a></td>");
  EXPECT_EQ(RowOf(whole, "Anna Weber").at("Penalties"), "<td></td>");
  // Without any, the column is left out.
  EXPECT_EQ(PageOf(testing::SampleCupQualifying()).find(">Penalties<"), std::string::npos);
}

// ACC and AC files give no grid, AC no pit stops, RaceRoom's qualifying no laps:
// no column stands empty, and nothing explains a grid there isn't.
TEST(DetailPageTest, NoColumnIsWrittenForWhatTheFileDoesNotGive) {
  Session race = testing::SampleMulticlassRace();
  for (DriverResult& driver : race.results) {
    driver.grid = driver.gridAsRead = driver.positionsGained = std::nullopt;
    driver.team = std::nullopt;
    driver.pitStops = std::nullopt;
    for (LapResult& lap : driver.lapTimes) lap.pit = false;
  }
  const std::string page = PageOf(race);
  const std::string whole = Between(page, "<caption>Race classification</caption>", "</table>");
  for (const char* heading : {">Grid<", ">+/", ">Team<", ">Stops<"}) {
    EXPECT_EQ(whole.find(heading), std::string::npos) << heading;
  }
  EXPECT_EQ(page.find("places gained"), std::string::npos);
  EXPECT_EQ(page.find("id=\"grid\""), std::string::npos);
  const std::string stints = Between(page, "id=\"stints\"", "</section>");
  EXPECT_NE(stints.find("Stint 1"), std::string::npos);
  EXPECT_EQ(stints.find(">Stops<"), std::string::npos);
  // Without a grid the lap charts, the whole field's and each class's, start at lap 1.
  const std::string charts = Between(page, "id=\"charts\"", "</section>");
  ASSERT_NE(charts.find("id=\"lap-chart-title\""), std::string::npos);
  ASSERT_NE(charts.find("id=\"class-1-lap-chart-title\""), std::string::npos);
  for (const char* grid : {">Grid<", "the grid", "its grid", "lap 0"}) {
    EXPECT_EQ(charts.find(grid), std::string::npos) << grid;
  }

  // Incidents and penalties the game gives no time nor lap for.
  for (Incident& incident : race.incidents) incident.timeMs = incident.lap = std::nullopt;
  for (SessionPenalty& penalty : race.penalties) penalty.timeMs = std::nullopt;
  const std::string untimed = Between(PageOf(race), "id=\"incidents\"", "</section>");
  ASSERT_NE(untimed.find("Every incident"), std::string::npos);
  ASSERT_NE(untimed.find("Penalties the game gave"), std::string::npos);
  for (const char* heading : {">Time<", ">Lap<", "Time: "}) {
    EXPECT_EQ(untimed.find(heading), std::string::npos) << heading;
  }

  Session qualifying = testing::SampleCupQualifying();
  for (DriverResult& driver : qualifying.results) {
    driver.lapTimes.clear();
    driver.laps = 0;
  }
  const std::string timed = PageOf(qualifying);
  EXPECT_EQ(Between(timed, "<thead>", "</thead>").find(">Laps<"), std::string::npos);
}

TEST(DetailPageTest, IncidentsFollowTheChartsSummedUpByDriverWithTheListFolded) {
  const std::string page = PageOf(testing::SampleMulticlassRace());
  EXPECT_LT(page.find("id=\"charts\""), page.find("id=\"incidents\""));
  const std::string incidents = Between(page, "id=\"incidents\"", "</section>");
  const std::string summary = Between(incidents, "<caption>Incidents by driver", "</table>");
  // A contact counts for both cars; one each, so in classification order.
  EXPECT_EQ(RowDrivers(summary),
            (std::vector<std::string>{"Eva Lind", "Greta Holm", "Hugo Brandt", "Lena Vogel",
                                      "Kai &lt;K&gt; &amp; Berg"}));
  EXPECT_NE(summary.find(">Car contact</th><th scope=\"col\" class=\"num\">Object contact</th>"
                         "<th scope=\"col\" class=\"num res\">Total</th></tr>"),
            std::string::npos)
      << summary;
  EXPECT_LT(incidents.find("Incidents by driver"), incidents.find("<details>"));
  EXPECT_NE(incidents.find("<details>\n<summary>Every incident (3)</summary>"), std::string::npos);
}

TEST(DetailPageTest, EachDriverHasASectionOfHisLapsLinkedFromHisRow) {
  const Session race = testing::SampleMulticlassRace();
  const std::string page = PageOf(race);
  for (const DriverResult& driver : race.results) {
    const std::string id = "driver-" + std::to_string(driver.position);
    const std::string section =
        Between(page, "<section class=\"drv\" id=\"" + id + "\"", "</section>");
    ASSERT_FALSE(section.empty()) << id;
    EXPECT_EQ(Count(section, "<tr><td>") + Count(section, "<tr class=\"void\"><td>"),
              static_cast<int>(driver.lapTimes.size()))
        << id;
    // Linked from the whole classification and from his class's table.
    EXPECT_EQ(Count(page, "<a href=\"#" + id + "\">"), 2) << id;
  }
  // Felix is third overall and first of his class: his row in the LMP2 table links to #driver-3.
  const std::string lmp2 = Between(page, "<div class=\"group\" id=\"class-2\">", "</table>");
  EXPECT_NE(lmp2.find("<a href=\"#driver-3\">Felix Moreau</a>"), std::string::npos);
  const std::string shared = Between(page, "<section class=\"drv\" id=\"driver-2\"", "</section>");
  EXPECT_NE(shared.find("<dt>Median</dt>"), std::string::npos);
  EXPECT_NE(shared.find("<th scope=\"col\">Tyre</th><th scope=\"col\">Pit</th>"),
            std::string::npos);
  EXPECT_NE(shared.find("<td class=\"txt\">in"), std::string::npos);
}

// Strengths from 1e17 up once overflowed the rounding to hundredths and crashed
// the page; one no game can give is written as none.
TEST(DetailPageTest, IncidentStrengthsBeyondAnyGameAreWrittenAsNone) {
  const struct {
    double strength;
    std::string_view cell;
  } cases[] = {
      {0.5, "<td class=\"num\">0.5</td>"},
      {-92.09, "<td class=\"num\">-92.09</td>"},
      {1e17, "<td class=\"num\"></td>"},
      {-9.3e18, "<td class=\"num\"></td>"},
      {1e308, "<td class=\"num\"></td>"},
      {std::numeric_limits<double>::infinity(), "<td class=\"num\"></td>"},
      {std::numeric_limits<double>::quiet_NaN(), "<td class=\"num\"></td>"},
  };
  for (const auto& c : cases) {
    Session race = testing::SampleMulticlassRace();
    race.incidents.front().strength = c.strength;
    const std::string first = Between(PageOf(race), "<tr id=\"incident-1\">", "</tr>");
    EXPECT_NE(first.find(c.cell), std::string::npos) << c.strength << "\n" << first;
  }
}

// A lap count is what a file claims: ten million laps once made ten million
// columns of lap times. The page is sized by the laps read.
TEST(DetailPageTest, AClaimedLapCountAddsNoLapColumns) {
  Session race = testing::SampleMulticlassRace();
  const std::string page = PageOf(race);
  race.results.back().laps = 10000000;
  const std::string claimed = PageOf(race);
  EXPECT_LT(claimed.size(), page.size() * 11 / 10);
  EXPECT_NE(claimed.find("<td class=\"num\">10000000</td>"), std::string::npos);
}

TEST(DetailPageTest, StintsAndSectorsOfEveryCar) {
  const std::string page = PageOf(testing::SampleMulticlassRace());
  const std::string stints = Between(page, "id=\"stints\"", "</section>");
  EXPECT_EQ(RowDrivers(stints).size(), 10u);
  const std::string shared = Between(stints, ">Ana Ruiz / Ben Okafor</th>", "</tr>");
  EXPECT_NE(
      shared.find(
          "<td class=\"stint\"><span class=\"tyre ty-soft\">Soft</span> <b>1\xE2\x80\x93"
          "7</b> "
          "\xC2\xB7 7 laps<small>pit lap 7 \xC2\xB7 best 2:00.800 \xC2\xB7 Ana Ruiz</small></td>"),
      std::string::npos)
      << shared;
  EXPECT_NE(shared.find("<b>8\xE2\x80\x93"
                        "12</b> \xC2\xB7 5 laps<small>best 2:01.211 \xC2\xB7 Ben Okafor</small>"),
            std::string::npos)
      << shared;
  // Drivers are named in a shared car's stints only.
  EXPECT_EQ(Between(stints, ">Anna Weber</th>", "</tr>").find("Anna Weber</small>"),
            std::string::npos);

  const std::string sectors = Between(page, "id=\"sectors\"", "</section>");
  EXPECT_EQ(RowDrivers(sectors).size(), 10u);
  // Each class's best of each of three sectors, among his best sectors and
  // again in the best laps that set them.
  EXPECT_GE(Count(sectors, "class=\"num fastest\""), 9);
  EXPECT_NE(sectors.find("the best of his class"), std::string::npos);
}

TEST(DetailPageTest, ClassChartsAreFoldedUnderEachClass) {
  const std::string charts =
      Between(PageOf(testing::SampleMulticlassRace()), "id=\"charts\"", "</section>");
  EXPECT_EQ(Count(charts, "<details>"), 3);
  for (const char* id : {"class-1", "class-2", "class-3"}) {
    EXPECT_NE(
        charts.find(std::string("<title id=\"") + id + "-lap-chart-title\">Lap chart of class"),
        std::string::npos)
        << id;
    EXPECT_NE(charts.find(std::string("id=\"") + id + "-gap-chart-title\""), std::string::npos)
        << id;
  }
  // The LMGT3 chart draws its own four cars.
  const std::string gt3 = Between(charts, "<title id=\"class-3-lap-chart-title\">", "</svg>");
  EXPECT_EQ(Count(gt3, "<path class=\"line"), 4);
}

// ACC's cups in a field of one class: the cups are the groups, the class beside them.
TEST(DetailPageTest, CupsOfOneClassAreItsGroups) {
  const std::string page = PageOf(testing::SampleCupQualifying());
  EXPECT_NE(page.find("<th scope=\"col\" class=\"num\">In category</th>"), std::string::npos);
  EXPECT_EQ(RowOf(page, "Olga Petrova").at("Class"),
            "<td>GT3 <span class=\"badge k0\">Pro</span></td>");
  EXPECT_NE(page.find("Qualifying classification of category Am, by best lap"), std::string::npos);
  const std::string am = Between(page, "<div class=\"group\" id=\"class-3\">", "</table>");
  EXPECT_EQ(RowDrivers(am), (std::vector<std::string>{"Quinn Taylor", "Nils Berg"}));
  EXPECT_NE(am.find("<th scope=\"col\">Class</th>"), std::string::npos);
}

TEST(DetailPageTest, NamesAreEscapedInEverySection) {
  const std::string page = PageOf(testing::SampleMulticlassRace());
  EXPECT_EQ(page.find("Kai <K>"), std::string::npos);
  // Classification, its class table, incidents, grid, sectors, stints, lap times.
  EXPECT_GE(Count(page, ">Kai &lt;K&gt; &amp; Berg</"), 7);
}

// iRacing's results: no lap times, no race time, each driver's incident points.
TEST(DetailPageTest, ARaceWithoutLapsShowsIncidentPointsAndNoEmptyColumns) {
  Session race;
  for (const auto& [name, gap, points] :
       {std::tuple{"Ann", 0, 3}, std::tuple{"Bea", 1500, 0}, std::tuple{"Cid", 2500, 8}}) {
    DriverResult& driver = race.results.emplace_back();
    driver.name = name;
    driver.laps = 10;
    driver.statusAsRead = DriverStatus::Finished;
    driver.gapAsReadMs = gap;
    driver.incidentPoints = points;
  }
  ClassifySession(race);
  const std::string page = PageOf(race);
  const std::string table = Between(page, "<table", "</table>");
  EXPECT_NE(table.find(">Inc. pts<"), std::string::npos);
  for (const std::string_view empty : {">Team<", ">on lap<", ">Led<"}) {
    EXPECT_EQ(table.find(empty), std::string::npos) << empty;
  }
  // Every column holds cells: one heading a column, one header cell a row (the driver).
  EXPECT_EQ(Count(table, "<td"), 3 * (Count(table, "<th scope=\"col\"") - 1));
  EXPECT_NE(table.find(">Winner<"), std::string::npos);
  EXPECT_NE(table.find(">+2.500<"), std::string::npos);
  EXPECT_NE(table.find(">8<"), std::string::npos);
  EXPECT_NE(page.find("Inc. pts: the incident points the game counted."), std::string::npos);
}

std::string IndexOf(std::vector<Session> sessions) {
  const std::vector<Event> events = GroupEvents(std::move(sessions));
  PageInMemory sink;
  HtmlWriter out(sink);
  WriteIndexPage(out, PlanSite(events, std::nullopt), "Cup");
  EXPECT_TRUE(out.Flush());
  return sink.bytes();
}

TEST(DetailPageTest, TheIndexGivesEachClassItsPodiumAndFastestLap) {
  const std::string index = IndexOf({testing::SampleMulticlassRace()});
  const std::string podiums = Between(index, "<ul class=\"podiums\">", "</ul>");
  // Hypercar: Anna Weber leads a shared car home and sets the class's fastest lap;
  // LMP2: Felix Moreau, who didn't stop, wins; Dario Costa is the fastest.
  for (const std::string line :
       {"<li><b>Hypercar</b> won by Anna Weber, then Ana Ruiz / Ben Okafor, Carla Neri; fastest "
        "lap: Anna Weber 2:00.400</li>",
        "<li><b>LMP2</b> won by Felix Moreau, then Dario Costa, Eva Lind; fastest lap: Dario "
        "Costa 2:05.537</li>",
        "<li><b>LMGT3</b> won by Greta Holm, then Hugo Brandt, Lena Vogel; fastest lap: Greta "
        "Holm 2:12.674</li>"}) {
    EXPECT_NE(podiums.find(line), std::string::npos) << line << "\n" << podiums;
  }
  EXPECT_NE(index.find("<span class=\"note\">won by Anna Weber</span>"), std::string::npos);

  // The drivers it names, without their laps, make the same index: a site
  // keeps only those of each session in memory.
  for (Session session : {testing::SampleMulticlassRace(), testing::SampleCupQualifying()}) {
    const std::string whole = IndexOf({session});
    Session outline = session;
    outline.results.clear();
    for (const std::size_t place : DriversTheIndexNames(session)) {
      outline.results.push_back(session.results.at(place));
      outline.results.back().lapTimes.clear();
    }
    // Of the race, not Kai, last of LMGT3 and of the field.
    EXPECT_EQ(outline.results.size() + (session.kind == SessionKind::Race), session.results.size())
        << session.file;
    EXPECT_EQ(IndexOf({outline}), whole) << session.file;
  }
}

}  // namespace
}  // namespace pitboard
