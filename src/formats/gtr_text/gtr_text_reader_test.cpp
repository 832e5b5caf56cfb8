/*
 * Feeds small logs, written inline as strings, to ReadGtrText and checks the sessions, drivers and
 * laps that come out; the tests at the end call IsGtrText and EndsAsWholeLog directly. The
 * reader's tests go through Read, which also runs FinishResults, so they expect finished results
 * and not the reader's bare output. Many of them append slot sections to the shared HEADER, so a
 * change to its text changes what they all read.
 */
#include "formats/gtr_text/gtr_text_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "formats/kit/finish.h"

namespace pitboard {
namespace {

// The default name has no "_" piece, so it tells no kind and the log's content has to; a test
// about names passes its own.
ResultsFile Read(const std::string& bytes, std::string_view file = "test.txt") {
  ResultsFile results = ReadGtrText(bytes, file, Windows1252());
  FinishResults(results);
  return results;
}

// Searching by slot keeps a check independent of the order the results stand in. The pointer leads
// into `session` and holds only while its results stay as they are; null when no driver has the
// slot.
const DriverResult* FindSlot(const Session& session, int slot) {
  for (const DriverResult& driver : session.results) {
    if (driver.slot == slot) return &driver;
  }
  return nullptr;
}

// Ends with a blank line, so a section can be appended as it is. Its lines end in "\r\n" while
// many tests append lines ending in "\n", so both kinds are read within one log. RaceMode=5
// doesn't settle the session's kind: with "RaceTime=DNF" and a plain file name the kind is still
// Qualifying.
const std::string HEADER =
    "[Header]\r\nGame=RACE 07\r\nVersion=1.2.1.2\r\nTimeString=2010/09/20 22:37:09\r\n\r\n"
    "[Race]\r\nRaceMode=5\r\nScene=GameData\\LOCATIONS\\Sepang\\Sepang.TRK\r\n"
    "Track Length=5534.2847\r\n\r\n";

TEST(SessionReaderTest, ReadsEveryValueOfADriverAndTheHeader) {
  const ResultsFile log = Read(HEADER +
                               "[Slot007]\r\nDriver=oron\r\nSteamUser=oron_yas\r\n"
                               "Vehicle=SEAT Leon 2.0 TDI\r\nVehicleNumber=33\r\n"
                               "Team=Consadole Racing\r\nQualTime=2:15.308\r\nLaps=2\r\n"
                               "Lap=(0, -1.000, 2:36.853)\r\nLap=(1, 88.546, 2:15.883)\r\n"
                               "LapDistanceTravelled=52.764290\r\nBestLap=2:15.883\r\n"
                               "RaceTime=0:04:52.736\r\nPenalty=5\r\nTotal Fines=2\r\n");
  ASSERT_EQ(log.status, ResultsStatus::Read);
  ASSERT_EQ(log.sessions.size(), 1u);
  const Session& session = log.sessions[0];
  EXPECT_EQ(session.game, "RACE 07");
  EXPECT_EQ(session.version, "1.2.1.2");
  EXPECT_EQ(session.dateText, "2010/09/20 22:37:09");
  EXPECT_EQ(session.isoDate, "2010-09-20T22:37:09");
  EXPECT_EQ(session.track, "Sepang");
  // Compared exactly, so the text must read as the very value of the literal, with no rounding to
  // fewer decimals.
  EXPECT_EQ(session.trackLength, 5534.2847);
  EXPECT_EQ(session.raceMode, 5);
  EXPECT_EQ(session.kind, SessionKind::Race);
  // "test.txt" names no kind: the written race time made this session a race.
  EXPECT_FALSE(session.kindFromFileName);

  ASSERT_EQ(session.results.size(), 1u);
  const DriverResult& d = session.results[0];
  // The digits of "[Slot007]" are a decimal number, so the leading zeros go.
  EXPECT_EQ(d.slot, 7);
  EXPECT_EQ(d.name, "oron");
  EXPECT_EQ(d.player, "oron_yas");
  EXPECT_EQ(d.vehicle, "SEAT Leon 2.0 TDI");
  EXPECT_EQ(d.vehicleNumber, "33");
  EXPECT_EQ(d.team, "Consadole Racing");
  // 2:15.308 is 2 * 60000 + 15308 = 135308 ms.
  EXPECT_EQ(d.qualTimeMs, 135308);
  EXPECT_EQ(d.laps, 2);
  EXPECT_EQ(d.lapDistance, 52.76429);
  EXPECT_EQ(d.loggedBestLapMs, 135883);
  EXPECT_EQ(d.raceTimeText, "0:04:52.736");
  // 0:04:52.736 is 4 * 60000 + 52736 = 292736 ms; the text itself is kept beside it.
  EXPECT_EQ(d.raceTimeMs, 292736);
  EXPECT_EQ(d.penalty, 5);
  // Fines stay text, while the penalty above is read as a number.
  EXPECT_EQ(d.fines, "2");
  ASSERT_EQ(d.lapTimes.size(), 2u);
  EXPECT_EQ(d.lapTimes[0].ms, 156853);
  // A lap line holds the index, the elapsed seconds and the lap time. An elapsed time of -1.000
  // stands for none and becomes nullopt; 88.546 on the next lap becomes 88546 ms.
  EXPECT_EQ(d.lapTimes[0].loggedElapsedMs, std::nullopt);
  EXPECT_EQ(d.lapTimes[1].ms, 135883);
  EXPECT_EQ(d.lapTimes[1].loggedElapsedMs, 88546);
}

// The placeholder counts only as the whole value, once the blanks around it are gone:
// TEMPLATE_TEAMS, which merely starts with it, is kept. An empty value and a missing line give the
// same nullopt.
TEST(SessionReaderTest, TeamTheGameWritesForACarWithoutOneIsNoTeam) {
  struct Case {
    std::string line;
    std::optional<std::string> team;
  };
  const Case cases[] = {
      {"Team=TEMPLATE_TEAM\r\n", std::nullopt},  // RACE 07
      {"Team= TEMPLATE_TEAM \r\n", std::nullopt},
      {"Team=\r\n", std::nullopt},
      {"", std::nullopt},
      {"Team=TEMPLATE_TEAMS\r\n", "TEMPLATE_TEAMS"},
      {"Team=Chevrolet\r\n", "Chevrolet"},
  };
  for (const Case& c : cases) {
    const ResultsFile log = Read(HEADER + "[Slot000]\r\nDriver=A\r\n" + c.line + "Laps=0\r\n");
    ASSERT_EQ(log.sessions.size(), 1u) << c.line;
    EXPECT_EQ(log.sessions[0].results[0].team, c.team) << c.line;
  }
}
TEST(SessionReaderTest, LobbyUsernameIsThePlayerAndLapLinesMayLackSpaces) {
  const ResultsFile log = Read(HEADER +
                               "[Slot000]\nDriver=jvr\nLobby Username=jvr_gtr\nLaps=4\n"
                               "Lap=(1,211.35,1:41.063)\nLap=(3,413.18,1:39.882)\nRaceTime=DNF\n");
  const DriverResult& d = log.sessions.at(0).results.at(0);
  EXPECT_EQ(d.player, "jvr_gtr");
  // Indexes count from 0, so the highest one, 3, makes four entries; those without a line are
  // there with an unknown time, which keeps each lap at its own index.
  ASSERT_EQ(d.lapTimes.size(), 4u);  // the first lap and the third have no line
  EXPECT_EQ(d.lapTimes[0].ms, std::nullopt);
  EXPECT_EQ(d.lapTimes[1].ms, 101063);
  // Elapsed seconds may have fewer than three decimals: 211.35 is 211350 ms, not 211035.
  EXPECT_EQ(d.lapTimes[1].loggedElapsedMs, 211350);
  EXPECT_EQ(d.lapTimes[2].ms, std::nullopt);
  EXPECT_EQ(d.lapTimes[3].ms, 99882);
}

// A line is split once, so whatever follows its first "=" is value, even text that looks like
// another key. The name of 300 characters would show any fixed length that cuts values short.
TEST(SessionReaderTest, TextsAreWholeAndKeysAreOnlyBeforeTheFirstEquals) {
  const std::string longName(300, 'x');
  const ResultsFile log = Read(HEADER + "[Slot000]\nDriver=" + longName +
                               "\nTeam=Lap=(1, 2, 3) Driver=Racing\nVehicle= Lister = Storm \n"
                               "RaceTime=0:10:00.000\n");
  const DriverResult& d = log.sessions.at(0).results.at(0);
  EXPECT_EQ(d.name, longName);
  EXPECT_EQ(d.team, "Lap=(1, 2, 3) Driver=Racing");
  // Blanks around the value go, those inside it stay.
  EXPECT_EQ(d.vehicle, "Lister = Storm");
  // The "Lap=(1, 2, 3)" within the team's name must not be read as a lap.
  EXPECT_TRUE(d.lapTimes.empty());
}

TEST(SessionReaderTest, TextsBecomeUtf8) {
  // The encoding is judged value by value, as one log may mix them: 0xD6 followed by "R" can't be
  // UTF-8, while the team's bytes are. The team's literal is split because "ba" are hex digits,
  // which would otherwise become part of the "\xA9" escape.
  const ResultsFile log = Read(HEADER +
                               "[Slot000]\nDriver=MOT\xD6RHEAD\nTeam=S\xC3\xA9"
                               "bastien\n"
                               "RaceTime=0:10:00.000\n");
  const DriverResult& d = log.sessions.at(0).results.at(0);
  EXPECT_EQ(d.name, "MOT\xC3\x96RHEAD");  // Windows-1252, the fallback
  EXPECT_EQ(d.team,
            "S\xC3\xA9"
            "bastien");  // UTF-8 as it stands
}

// Slot numbers are unique only within a session: the second "[Slot000]" before "[END]" replaces
// the first, while "[Slot001]" after it is a new driver of the next session.
TEST(SessionReaderTest, EverySessionOfAFileEndsAtEnd) {
  const ResultsFile log = Read(HEADER +
                               "[END]\n"  // an empty session is skipped
                               "[Slot000]\nDriver=A\nLaps=1\nRaceTime=0:01:00.000\n"
                               "[Slot001]\nDriver=B\nLaps=1\nRaceTime=0:01:01.000\n"
                               "[Slot000]\nDriver=A2\nLaps=2\nRaceTime=0:02:00.000\n"
                               "[END]\n\n"
                               "[Slot001]\nDriver=B\nLaps=3\nRaceTime=0:03:00.000\n"
                               "[END]\n[END]\n");
  ASSERT_EQ(log.status, ResultsStatus::Read);
  ASSERT_EQ(log.sessions.size(), 2u);
  const Session& first = log.sessions[0];
  ASSERT_EQ(first.results.size(), 2u);  // slot 0 counts once: the later section holds
  EXPECT_EQ(FindSlot(first, 0)->name, "A2");
  EXPECT_EQ(FindSlot(first, 0)->laps, 2);
  // Counts from 1 and passes over empty sessions: the "[END]" right after the header takes no
  // number.
  EXPECT_EQ(first.indexInFile, 1);
  const Session& second = log.sessions[1];
  ASSERT_EQ(second.results.size(), 1u);
  EXPECT_EQ(second.results[0].laps, 3);
  EXPECT_EQ(second.indexInFile, 2);
  EXPECT_EQ(second.track, "Sepang");  // the file's header holds for every session
  EXPECT_EQ(second.game, "RACE 07");
}

// One driver section is enough for a log, even without a "[Header]". A value without a line stays
// nullopt, so it can't be mistaken for an empty text or a zero.
TEST(SessionReaderTest, WhatTheHeaderLacksIsUnknown) {
  const ResultsFile log = Read("[Slot003]\nDriver=Solo\nLaps=2\nRaceTime=0:03:00.000\n");
  ASSERT_EQ(log.status, ResultsStatus::Read);
  const Session& session = log.sessions.at(0);
  EXPECT_EQ(session.game, std::nullopt);
  EXPECT_EQ(session.version, std::nullopt);
  EXPECT_EQ(session.dateText, std::nullopt);
  EXPECT_EQ(session.isoDate, std::nullopt);
  EXPECT_EQ(session.track, std::nullopt);
  EXPECT_EQ(session.trackLength, std::nullopt);
  EXPECT_EQ(session.results.at(0).name, "Solo");
  EXPECT_EQ(session.results.at(0).player, std::nullopt);
}

TEST(SessionReaderTest, OnlyAFileWithoutAnyDriverIsNoLog) {
  // In the one-line case "[Slot1]" stands in the middle of a line and so starts no section. The
  // last case passes a length, since a string made from the literal alone would end at its first
  // NUL.
  const std::string cases[] = {
      "",
      HEADER,
      HEADER + "[END]\n[END]\n",
      "just some text\nwith=values\n",
      "[Header] Game=GTR Scene=X\\Monza.TRK [Slot1] Laps=1 [END]",  // one line
      std::string("\0\0\0", 3),
  };
  for (const std::string& bytes : cases) {
    EXPECT_EQ(Read(bytes).status, ResultsStatus::NoDriver) << bytes;
  }
}

// "[Chat]" ends the section of slot 0. If it didn't, its lines would overwrite the driver's name
// with "Spectator" and his laps with 99.
TEST(SessionReaderTest, LinesOfOtherSectionsBelongToNoDriver) {
  const ResultsFile log = Read(HEADER +
                               "[Slot000]\nDriver=A\nLaps=1\nRaceTime=0:01:00.000\n"
                               "[Chat]\nDriver=Spectator\nLaps=99\n");
  const DriverResult& d = log.sessions.at(0).results.at(0);
  EXPECT_EQ(d.name, "A");
  EXPECT_EQ(d.laps, 1);
}

TEST(SessionReaderTest, ANulByteEndsItsLine) {
  // The NUL bytes are added as counted strings, because a plain literal would be cut at the first
  // of them. Those in the signature line must not stop the reading of the lines after it.
  const ResultsFile log =
      Read(std::string("//[[gMa1.000f (c)2004    ]] [[") + std::string(12, '\0') + "]]\r\n" +
           HEADER + "[Slot000]\nDriver=Ann" + std::string(1, '\0') +
           "ouncer\n"
           "RaceTime=0:01:00.000\n");
  EXPECT_EQ(log.sessions.at(0).results.at(0).name, "Ann");
}

TEST(SessionReaderTest, ALapIndexNoLogCouldHoldIsIgnored) {
  // Laps without a line below the highest one cost memory: no more of them
  // than the log has bytes.
  const ResultsFile log = Read(HEADER +
                               "[Slot000]\nDriver=A\nLaps=3\nLap=(2000000000, 1.0, 1:00.000)\n"
                               "Lap=(2, 1.0, 1:00.000)\nRaceTime=0:03:00.000\n");
  // Index 2 needs three entries, 0 to 2; the line with index 2000000000 adds none and doesn't
  // spoil the lap after it.
  EXPECT_EQ(log.sessions.at(0).results.at(0).lapTimes.size(), 3u);
}

TEST(SessionReaderTest, TheFileNameTellsTheKind) {
  // "RaceTime=DNF" as the only race time makes the content tell Qualifying, so any other kind
  // below must come from the file's name, which wins over the content.
  const std::string qualifyingLooking =
      HEADER + "[Slot000]\nDriver=A\nLaps=3\nRaceTime=DNF\nReason=0\n";
  EXPECT_EQ(Read(qualifyingLooking, "x_2010_09_20_22_37_09_Race1.txt").sessions.at(0).kind,
            SessionKind::Race);
  EXPECT_EQ(Read(qualifyingLooking, "x_Warmup.txt").sessions.at(0).kind, SessionKind::Warmup);
  EXPECT_TRUE(Read(qualifyingLooking, "x_Warmup.txt").sessions.at(0).kindFromFileName);
  EXPECT_EQ(Read(qualifyingLooking, "x.txt").sessions.at(0).kind, SessionKind::Qualifying);
}

TEST(GtrTextTest, TheFirstBytesTellALog) {
  struct Case {
    // Owns its bytes: one head is joined at run time from pieces with NUL bytes, and a view of
    // that temporary would dangle.
    std::string head;
    bool log;
  };
  // The first line that counts decides alone, so a "[Header]" further down doesn't help after
  // "Shopping list" or "[Race]". "[Head", cut off before its bracket, isn't enough either.
  const Case cases[] = {
      {HEADER, true},
      {"\xEF\xBB\xBF[Header]\nGame=GTR2\n", true},
      {std::string("//[[gMa1.000f (c)2004    ]] [[") + std::string(12, '\0') + "]]\r\n\r\n[Header]",
       true},
      {" \t\r\n\r\n  [Slot001]\r\nDriver=A\r\n", true},
      {"[Header]", true},
      {"", false},
      {"\r\n\r\n", false},
      {"Shopping list\r\n[Header]\r\n", false},
      {"[Race]\r\nRaceMode=5\r\n[Header]\r\n", false},
      {"<?xml version=\"1.0\"?>\n<rFactorXML>", false},
      {"{\"TrackName\": \"monza\"}", false},
      {"// a comment\n[Head", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsGtrText(c.head), c.log) << c.head;
}

// Only the end of the bytes matters: an "[END]" with another session's lines after it doesn't make
// the log whole, and a bare "[END]" without any driver does.
TEST(EndsAsWholeLogTest, TellsAFinishedLogFromOneBeingWritten) {
  const struct {
    std::string_view bytes;
    bool whole;
  } cases[] = {
      {"[Slot001]\r\nDriver=A\r\n\r\n[END]\r\n\r\n", true},
      {"[Slot001]\nDriver=A\n\n[END]\n", true},
      {"[Slot001]\nDriver=A\n\n[END]", true},
      {"[END]  \t\n", true},
      {"[Slot001]\nDriver=A\n\n[EN", false},
      {"[Slot001]\nDriver=A\n", false},
      {"[END]\n[Slot002]\nDriver=B\n", false},  // the next session is being written
      {"", false},
      {"\r\n\r\n", false},
      {"END]", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EndsAsWholeLog(c.bytes), c.whole) << c.bytes;
}

}  // namespace
}  // namespace pitboard
