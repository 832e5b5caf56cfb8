/*
 * Builds a made-up season in memory, writes the page of its first driver, and checks the HTML as
 * text: its size, its link to each session, and when the game gets a column. RegularsBook gives
 * the book; DriverPage turns it into a string, with the track records computed from that same
 * book. The checks match exact markup, so a change to the page's cells can fail them too.
 */
#include "site/driver_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "report/page_in_memory.h"
#include "support/season_sessions.h"

namespace pitboard {
namespace {

using namespace pitboard::testing;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int REGULAR_STARTS = 500;
constexpr std::size_t FIELD = 30;
// Over 500 starts this comes to 400 bytes a session, the rest of the page included.
constexpr std::size_t PAGE_LIMIT = 200'000;

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A public server's regular: `starts` sessions (every fourth a qualifying) in
// fields of 30 drawn from 60 people, at tracks, in cars and with page names as
// long as real ones; the sessions take turns among `games` games. He is the
// book's first driver.
DriverBook RegularsBook(int starts, int games) {
  DriverBook book{DriverIdentity({})};
  for (int k = 0; k < starts; ++k) {
    std::vector<DriverResult> field;
    for (std::size_t i = 0; i < FIELD; ++i) {
      // 59 is prime, so i * 3 doesn't repeat modulo 59 for i from 1 to 29: the others in a field
      // are 29 different people. Person 0 stays out of the draw and races in every session.
      const int person = i == 0 ? 0 : 1 + static_cast<int>((k * 7 + i * 3) % 59);
      DriverResult car = Grid(Best(Vehicle(Player(Car("Driver Number " + std::to_string(person)),
                                                  std::to_string(76561198000000000 + person)),
                                           "Mercedes-AMG GT3 Evo 2020 (Team Livery)"),
                                   100000 + k * 10 + static_cast<int>(i)),
                              1 + static_cast<int>((i + k) % FIELD));
      car.carClass = "GT3";
      car.classPosition = static_cast<int>(i + 1);
      field.push_back(std::move(car));
    }
    std::rotate(field.begin(), field.begin() + k % FIELD, field.begin() + k % FIELD + 1);
    Session session = k % 4 == 0 ? Qualifying(std::move(field)) : Race(std::move(field));
    session.game = k % games == 0 ? "Assetto Corsa Competizione" : "rFactor 2";
    session.track = "Autodromo Internazionale Enzo e Dino Ferrari (Grand Prix)";
    // Months run from 01 to 12 and days from 10 to 19: k = 11 gives 2021-12-11. The fixed year is
    // what the row count in the size test looks for.
    session.isoDate = "2021-" + std::string(k % 12 < 9 ? "0" : "") + std::to_string(1 + k % 12) +
                      "-1" + std::to_string(k % 10) + "T20:00:00";
    const uint32_t index = book.AddSession(session);
    book.PlaceSession(index,
                      "2021-01-01_autodromo-internazionale-enzo-e-dino-ferrari-grand-prix_race" +
                          std::to_string(k) + ".html",
                      *session.track, k % 4 == 0 ? "Qualifying" : "Race", "2021");
  }
  book.Finish();
  return book;
}

std::string DriverPage(const DriverBook& book) {
  PageInMemory sink;
  HtmlWriter out(sink);
  const TrackRecords records = ComputeTrackRecords(book);
  WriteDriverPage(out, book, records, 0, {"Public server", "index.html", "records.html"});
  EXPECT_TRUE(out.Flush());
  return sink.bytes();
}

TEST(DriverPageTest, FiveHundredStartsStayUnder200KBAndLinkEachSession) {
  const DriverBook book = RegularsBook(REGULAR_STARTS, 2);
  const std::string page = DriverPage(book);
  EXPECT_LT(page.size(), PAGE_LIMIT);
  for (const uint32_t index : book.drivers()[0].starts) {
    EXPECT_THAT(page, HasSubstr("<a href=\"" + ResultLink(book, book.starts()[index]) + "\">"))
        << index;
  }
  // Finding a link can't tell one row from two, so the rows are counted as well, by the date cell
  // that follows each link.
  EXPECT_EQ(Count(page, "</a><td>2021-"), static_cast<std::size_t>(REGULAR_STARTS));
}

TEST(DriverPageTest, GameColumnOnlyForADriverOfMoreThanOneGame) {
  const std::string oneGame = DriverPage(RegularsBook(4, 1));
  EXPECT_THAT(oneGame, Not(HasSubstr(">Game</th>")));
  EXPECT_THAT(oneGame, HasSubstr("<p>Every session in Assetto Corsa Competizione.</p>"));
  EXPECT_EQ(Count(oneGame, "<td>Assetto Corsa Competizione"), 0u);

  const std::string twoGames = DriverPage(RegularsBook(4, 2));
  EXPECT_THAT(twoGames, HasSubstr(">Game</th>"));
  EXPECT_THAT(twoGames, Not(HasSubstr("Every session in")));
  // Sessions 0 and 2 take the first game, 1 and 3 the second.
  EXPECT_EQ(Count(twoGames, "<td>Assetto Corsa Competizione<td>"), 2u);
  EXPECT_EQ(Count(twoGames, "<td>rFactor 2<td>"), 2u);
}

}  // namespace
}  // namespace pitboard
