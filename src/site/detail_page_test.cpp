// The parts of a session page for classes, sectors, stints and incidents, on
// the sample sessions built in code.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "report/page_in_memory.h"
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

// The drivers named by the row headers of `html`, in order.
std::vector<std::string> RowDrivers(const std::string& html) {
  std::vector<std::string> names;
  for (std::size_t at = html.find("<th scope=\"row\" class=\"driver"); at != std::string::npos;
       at = html.find("<th scope=\"row\" class=\"driver", at + 1)) {
    const std::size_t start = html.find('>', at) + 1;
    names.push_back(html.substr(start, html.find("</th>", start) - start));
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
  const std::size_t header = table.find(">" + std::string(driver) + "</th>");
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
  EXPECT_EQ(felix.at("Driver"), "<th scope=\"row\" class=\"driver kb k1\">Felix Moreau</th>");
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
  EXPECT_NE(incidents.find("wall or object"), std::string::npos);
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

  Session qualifying = testing::SampleCupQualifying();
  for (DriverResult& driver : qualifying.results) {
    driver.lapTimes.clear();
    driver.laps = 0;
  }
  const std::string timed = PageOf(qualifying);
  EXPECT_EQ(Between(timed, "<thead>", "</thead>").find(">Laps<"), std::string::npos);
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

}  // namespace
}  // namespace pitboard
