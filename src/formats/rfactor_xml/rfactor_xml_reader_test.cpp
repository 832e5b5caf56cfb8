/*
 * Checks the reader on small documents built from strings. HEADER and FOOTER wrap the session
 * elements, Driver() makes a car's block, and DOCUMENT joins a practice without drivers, QUALIFY
 * and RACE. Read() runs the reader and then FinishResults, so the expected values are those after
 * both steps. Several tests share DOCUMENT and take qualifying as session 0 and the race as
 * session 1, so a change to the shared strings reaches them together.
 */
#include "formats/rfactor_xml/rfactor_xml_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formats/kit/finish.h"
#include "formats/rfactor_xml/rfactor_document.h"

namespace pitboard {
namespace {

// Leaves <rFactorXML> and <RaceResults> open for the sessions that follow; FOOTER closes them. Its
// TimeString is the start of any session that has none of its own.
const std::string HEADER =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<!DOCTYPE rF [\r\n<!ENTITY rFEnt \"rFactor Entity\">\r\n]>\r\n"
    "<rFactorXML version=\"1.0\">\r\n<RaceResults>\r\n"
    "<TimeString>2024/03/02 19:00:05</TimeString>\r\n"
    "<TrackVenue>Sebring</TrackVenue>\r\n<TrackCourse>Sebring 12h Course</TrackCourse>\r\n"
    "<TrackLength>5856.1</TrackLength>\r\n<GameVersion>1.1115</GameVersion>\r\n"
    "<Mod>LEAGUE_10.RFM</Mod>\r\n";
const std::string FOOTER = "</RaceResults>\r\n</rFactorXML>\r\n";

// A <Driver> block of `fields` and `laps`, each a whole element.
std::string Driver(const std::string& fields, const std::string& laps = "") {
  return "<Driver>\r\n<ServerScored>1</ServerScored>\r\n" + fields + laps + "</Driver>\r\n";
}

// Four cars whose written order disagrees with the race: Ann's 300.0 s beats Carl's 303.0 s, Dan's
// 290.0 s is void because he is disqualified, and Bea did not finish. The contact of Ann and Carl
// is reported by both cars 0.4 s apart, the second time with Ann's slot (1) but no name. Carl's
// team holds the raw byte C9, which isn't valid UTF-8 there although the header declares it, so
// the fallback code page has to decode it.
const std::string RACE =
    "<Race>\r\n<TimeString>2024/03/02 20:00:15</TimeString>\r\n<Laps>2147483647</Laps>\r\n"
    "<Stream>\r\n"
    "<Score et=\"60.0\">Ann(1) lap=0 point=1 t=50.0 et=60.0</Score>\r\n"
    "<Incident et=\"50.0\">Bea(3) reported contact (3.20) with Immovable</Incident>\r\n"
    "<Incident et=\"120.0\">Ann(1) reported contact (50.00) with another vehicle "
    "Carl(2)</Incident>\r\n"
    "<Incident et=\"120.4\">Carl(2) reported contact (80.50) with another vehicle "
    "(1)</Incident>\r\n"
    "<Chat et=\"130.0\">Ann: Carl received my number</Chat>\r\n"
    "<Penalty et=\"150.0\">Dan received Stop/Go penalty, 10s, 0laps.</Penalty>\r\n"
    "</Stream>\r\n"
    // The file's own positions are wrong on purpose.
    + Driver(
          "<Name>Carl</Name>\r\n<VehName>Audi #7</VehName>\r\n<CarClass>GT3</CarClass>\r\n"
          "<CarNumber>7</CarNumber>\r\n<TeamName>\xC9quipe Carl</TeamName>\r\n"
          "<GridPos>1</GridPos>\r\n<Position>1</Position>\r\n"
          "<BestLapTime>101.0000</BestLapTime>\r\n<FinishTime>303.0000</FinishTime>\r\n"
          "<Laps>3</Laps>\r\n<Pitstops>1</Pitstops>\r\n"
          "<FinishStatus>Finished Normally</FinishStatus>\r\n",
          "<Lap num=\"1\" p=\"1\" et=\"10.0\">101.0000</Lap>\r\n"
          "<Lap num=\"2\" p=\"1\" et=\"111.0\" pit=\"1\">--.----</Lap>\r\n"
          "<Lap num=\"3\" p=\"1\" et=\"212.0\">101.0000</Lap>\r\n") +
    Driver(
        "<Name>Ann</Name>\r\n<VehName>Oreca #22</VehName>\r\n<CarClass>LMP2</CarClass>\r\n"
        "<CarNumber>22</CarNumber>\r\n<GridPos>2</GridPos>\r\n<Position>3</Position>\r\n"
        "<FinishTime>300.0000</FinishTime>\r\n<Laps>3</Laps>\r\n<Pitstops>0</Pitstops>\r\n"
        "<FinishStatus>Finished Normally</FinishStatus>\r\n"
        "<Swap startLap=\"1\" endLap=\"2\">Ann</Swap><Swap startLap=\"3\" "
        "endLap=\"3\">Ari</Swap>\r\n",
        "<Lap num=\"1\" p=\"2\" et=\"10.0\" s1=\"30.0\" s2=\"30.0\" s3=\"40.0\" "
        "topspeed=\"264.86\" fcompound=\"0,Soft\" rcompound=\"1,Medium\">100.0000</Lap>\r\n"
        "<Lap num=\"2\" p=\"2\" et=\"110.0\" s1=\"30.0\" topspeed=\"-1.0\" fcompound=\"0,Soft\" "
        "rcompound=\"0,Soft\">100.0000</Lap>\r\n"
        "<Lap num=\"3\" p=\"2\" et=\"210.0\">100.0000</Lap>\r\n") +
    Driver(
        "<Name>Dan</Name>\r\n<CarClass>GT3</CarClass>\r\n<Position>2</Position>\r\n"
        "<FinishTime>290.0000</FinishTime>\r\n<Laps>3</Laps>\r\n"
        "<FinishStatus>DQ</FinishStatus>\r\n<DNFReason>Cheating</DNFReason>\r\n",
        "<Lap num=\"1\" et=\"10.0\">95.0000</Lap>\r\n") +
    Driver(
        "<Name>Bea</Name>\r\n<CarClass>GT3</CarClass>\r\n<GridPos>3</GridPos>\r\n"
        "<BestLapTime>0.0000</BestLapTime>\r\n<Laps>1</Laps>\r\n"
        "<FinishStatus>None</FinishStatus>\r\n<DNFReason>Accident</DNFReason>\r\n",
        "<Lap num=\"1\" et=\"10.0\">--.---</Lap>\r\n") +
    "</Race>\r\n";

// There is no TimeString here, so the session takes the file's. The written places are wrong
// again: Slow's 91.5 s is behind Quick's 90.0 s, and Cheat's 80.0 s is disqualified.
const std::string QUALIFY =
    "<Qualify>\r\n<Laps>3</Laps>\r\n<Stream>\r\n</Stream>\r\n" +
    Driver(
        "<Name>Slow</Name>\r\n<Position>1</Position>\r\n<BestLapTime>99.0000</BestLapTime>\r\n"
        "<FinishStatus>DNF</FinishStatus>\r\n<GridPos>4</GridPos>\r\n",
        "<Lap num=\"1\" et=\"--.---\">--.----</Lap>\r\n"
        "<Lap num=\"2\" et=\"300.0\">91.5000</Lap>\r\n") +
    Driver(
        "<Name>Quick</Name>\r\n<Position>2</Position>\r\n<BestLapTime>0.0000</BestLapTime>\r\n"
        "<FinishStatus>None</FinishStatus>\r\n",
        "<Lap num=\"1\" et=\"200.0\">90.0000</Lap>\r\n") +
    Driver(
        "<Name>Cheat</Name>\r\n<BestLapTime>80.0000</BestLapTime>\r\n"
        "<FinishStatus>DQ</FinishStatus>\r\n") +
    "</Qualify>\r\n";

// The practice has an empty stream and no driver, so it must neither appear among the sessions nor
// use up an index.
const std::string DOCUMENT =
    HEADER + "<Practice1>\r\n<Stream></Stream>\r\n</Practice1>\r\n" + QUALIFY + RACE + FOOTER;

ResultsFile Read(const std::string& bytes) {
  ResultsFile results = ReadRfactorXml(bytes, "results/2024_03_02_R1.xml", Windows1252());
  // Positions, gaps and the like are tested after this step, as users of the reader see them once
  // the results are finished.
  FinishResults(results);
  return results;
}

TEST(RfactorXmlReaderTest, SessionsWithDriversInTheFilesOrderWithTheHeader) {
  const ResultsFile file = Read(DOCUMENT);
  ASSERT_EQ(file.status, ResultsStatus::Read);
  EXPECT_EQ(file.problem, "");
  // Three session elements are in the document, but the practice has no driver: qualifying becomes
  // index 1 and the race index 2.
  ASSERT_EQ(file.sessions.size(), 2u);
  const Session& qualify = file.sessions[0];
  const Session& race = file.sessions[1];
  EXPECT_EQ(qualify.kind, SessionKind::Qualifying);
  EXPECT_EQ(race.kind, SessionKind::Race);
  EXPECT_EQ(qualify.indexInFile, 1);
  EXPECT_EQ(race.indexInFile, 2);
  for (const Session& session : file.sessions) {
    EXPECT_EQ(session.file, "results/2024_03_02_R1.xml");
    EXPECT_EQ(session.game, "rFactor 2");
    EXPECT_EQ(session.version, "1.1115");
    // TrackCourse wins over TrackVenue, which says just "Sebring".
    EXPECT_EQ(session.track, "Sebring 12h Course");
    EXPECT_EQ(session.trackLength, 5856.1);
    // The kind came from the element's name, so the "R1" in the file name had no say.
    EXPECT_FALSE(session.kindFromFileName);
  }
  // A session's own start, else the file's.
  EXPECT_EQ(race.dateText, "2024/03/02 20:00:15");
  EXPECT_EQ(race.isoDate, "2024-03-02T20:00:15");
  EXPECT_EQ(qualify.isoDate, "2024-03-02T19:00:05");
}

std::vector<std::string> Names(const Session& session) {
  // Keeps the order of the results, so comparing the names checks the classification as well.
  std::vector<std::string> names;
  for (const DriverResult& result : session.results) names.push_back(result.name);
  return names;
}

TEST(RfactorXmlReaderTest, TheRaceIsClassifiedByItsRulesNotByThePositionsWritten) {
  // The session is copied on purpose: Read returns a temporary, and a reference into its sessions
  // would dangle after this line.
  const Session race = Read(DOCUMENT).sessions.at(1);
  // The finishers come first by race time, then the car that dropped out, then the disqualified
  // one. By the written positions Carl would lead Dan and Ann.
  ASSERT_EQ(Names(race), (std::vector<std::string>{"Ann / Ari", "Carl", "Bea", "Dan"}));
  const DriverResult& ann = race.results[0];
  const DriverResult& carl = race.results[1];
  const DriverResult& bea = race.results[2];
  const DriverResult& dan = race.results[3];

  EXPECT_EQ(ann.status, DriverStatus::Finished);
  EXPECT_EQ(ann.raceTimeMs, 300000);
  // 303000 - 300000 ms, measured to Ann although she is in another class.
  EXPECT_EQ(carl.gapMs, 3000);
  // A FinishStatus of "None" means not finished in a race; in qualifying the same text counts as
  // having taken part.
  EXPECT_EQ(bea.status, DriverStatus::Dnf);
  EXPECT_EQ(bea.reasonText, "Accident");
  EXPECT_EQ(bea.raceTimeMs, std::nullopt);
  EXPECT_EQ(bea.bestLapMs, std::nullopt);  // BestLapTime 0 is no time
  EXPECT_EQ(dan.status, DriverStatus::Dq);
  // The status text is kept here, not the DNFReason "Cheating" that the file also gives.
  EXPECT_EQ(dan.reasonText, "DQ");
  // The file gives Dan 290.0 s, but a disqualified car keeps no race time.
  EXPECT_EQ(dan.raceTimeMs, std::nullopt);

  // Classes and places in them.
  EXPECT_EQ(ann.carClass, "LMP2");
  // Ann is alone in LMP2. The GT3 places count on through Bea, who dropped out, and Dan, who was
  // disqualified.
  EXPECT_EQ(ann.classPosition, 1);
  EXPECT_EQ(carl.classPosition, 1);
  EXPECT_EQ(bea.classPosition, 2);
  EXPECT_EQ(dan.classPosition, 3);

  // As read.
  EXPECT_EQ(carl.vehicle, "Audi #7");
  EXPECT_EQ(carl.vehicleNumber, "7");
  // The byte C9 of Windows-1252 is U+00C9, which is C3 89 in UTF-8.
  EXPECT_EQ(carl.team, "\xC3\x89quipe Carl");
  EXPECT_EQ(carl.pitStops, 1);
  EXPECT_EQ(carl.grid, 1);
  EXPECT_EQ(ann.grid, 2);
  EXPECT_EQ(dan.grid, std::nullopt);
  EXPECT_EQ(ann.team, std::nullopt);
  EXPECT_EQ(ann.slot, ann.position);  // the file numbers no slot: the finish numbers them
  EXPECT_EQ(ann.laps, 3);
  ASSERT_EQ(ann.drivers.size(), 2u);
  EXPECT_EQ(ann.drivers[0].name, "Ann");
  // The first swap covers laps 1 to 2 and the second lap 3, so Ann has two laps and Ari one.
  EXPECT_EQ(ann.drivers[0].laps, 2);
  EXPECT_EQ(ann.drivers[1].name, "Ari");
  // `driver` is an index into `drivers`: 1 is Ari, who drove lap 3.
  EXPECT_EQ(ann.lapTimes[2].driver, 1);
}

TEST(RfactorXmlReaderTest, LapsCrossTheLineWhenTheNextOneBegins) {
  const Session race = Read(DOCUMENT).sessions.at(1);
  const DriverResult& ann = race.results[0];
  const DriverResult& carl = race.results[1];
  ASSERT_EQ(carl.lapTimes.size(), 3u);
  // Carl's second lap has no time: its end is where the third began. Ann's
  // laps are all alike, so the lap times alone don't tell what `et` holds.
  EXPECT_EQ(carl.lapTimes[1].ms, std::nullopt);
  // Crossings count from the start of lap 1 at et 10.0. Lap 3 began at 212.0, so lap 2 ended at
  // 212.0 - 10.0 = 202.0 s.
  EXPECT_EQ(carl.lapTimes[1].crossingMs, 202000);
  // Ann crossed at 210.0 - 10.0 = 200.0 s, two seconds ahead. The file's p="1" for Carl isn't
  // used.
  EXPECT_EQ(carl.lapTimes[1].position, 2);
  // No later lap gives this end, but the lap's own time does: 212.0 + 101.0 - 10.0 = 303.0 s,
  // which is also the written FinishTime.
  EXPECT_EQ(carl.lapTimes[2].crossingMs, 303000);
  EXPECT_EQ(ann.lapTimes[2].crossingMs, 300000);
  EXPECT_EQ(ann.lapTimes[2].position, 1);
  // Dan's 95.0 s on lap 1 beat Ann's 100.0 s; she led laps 2 and 3.
  EXPECT_EQ(ann.lapsLed, 2);  // Dan, disqualified later, led the first
  EXPECT_TRUE(carl.lapTimes[1].pit);
  EXPECT_FALSE(carl.lapTimes[0].pit);

  EXPECT_EQ(ann.lapTimes[0].sectorsMs, (std::vector<std::optional<int32_t>>{30000, 30000, 40000}));
  // Lap 2 names s1 alone. The two missing sectors stay as empty places, so that a sector's index
  // keeps telling which one it is.
  EXPECT_EQ(ann.lapTimes[1].sectorsMs,
            (std::vector<std::optional<int32_t>>{30000, std::nullopt, std::nullopt}));
  // A lap without any sector has an empty list, not three empty places.
  EXPECT_TRUE(ann.lapTimes[2].sectorsMs.empty());
  // The number before the comma is dropped. Front and rear are joined when they differ, and lap 2,
  // with Soft on both, says it once.
  EXPECT_EQ(ann.lapTimes[0].compound, "Soft/Medium");
  EXPECT_EQ(ann.lapTimes[1].compound, "Soft");
  EXPECT_EQ(ann.lapTimes[2].compound, std::nullopt);
  // Tenths of km/h, rounded: 264.86 is 2648.6 tenths, so 2649.
  EXPECT_EQ(ann.lapTimes[0].topSpeedTenthsKmh, 2649);
  EXPECT_EQ(ann.lapTimes[1].topSpeedTenthsKmh, std::nullopt);  // a negative one
  EXPECT_EQ(ann.lapTimes[2].topSpeedTenthsKmh, std::nullopt);
}

TEST(RfactorXmlReaderTest, OtherSessionsByBestLapEveryoneButTheDisqualifiedTookPart) {
  const Session qualify = Read(DOCUMENT).sessions.at(0);
  // Ordered by best lap, 90.0 before 91.5 s. Cheat's 80.0 s is the fastest, yet a disqualified car
  // goes last.
  ASSERT_EQ(Names(qualify), (std::vector<std::string>{"Quick", "Slow", "Cheat"}));
  EXPECT_EQ(qualify.results[0].status, DriverStatus::Finished);
  // Slow's "DNF" doesn't count outside a race, where nobody has a distance to finish.
  EXPECT_EQ(qualify.results[1].status, DriverStatus::Finished);
  EXPECT_EQ(qualify.results[1].reasonText, "Finished");
  // Lap 1 has no time but still takes its number, so the 91.5 s lap is the second.
  EXPECT_EQ(qualify.results[1].bestLapNumber, 2);
  EXPECT_EQ(qualify.results[1].grid, std::nullopt);  // GridPos only in races
  EXPECT_EQ(qualify.results[2].status, DriverStatus::Dq);
  EXPECT_EQ(qualify.results[2].bestLapMs, 80000);  // BestLapTime without a lap
  EXPECT_EQ(qualify.results[2].laps, 0);
}

TEST(RfactorXmlReaderTest, TheStreamGivesIncidentsAndPenaltiesButNoChat) {
  const Session race = Read(DOCUMENT).sessions.at(1);
  // Three reports make two incidents: Ann's and Carl's reports of one contact are merged.
  ASSERT_EQ(race.incidents.size(), 2u);
  const Incident& bump = race.incidents[0];
  EXPECT_EQ(bump.driver, "Bea");
  // "Immovable" is an object, not a car, so there is no other driver.
  EXPECT_EQ(bump.other, std::nullopt);
  // Bea's lap 1 began at 10.0 s and no later lap is listed, so 50.0 s falls in it.
  EXPECT_EQ(bump.lap, 1);
  const Incident& contact = race.incidents[1];
  // The merged incident keeps the time and the driver of the first report, Ann's at 120.0 s, not
  // Carl's at 120.4 s.
  EXPECT_EQ(contact.timeMs, 120000);
  // Ann's lap 2 began at 110.0 s and lap 3 at 210.0 s, so 120.0 s is in lap 2.
  EXPECT_EQ(contact.lap, 2);
  // The stream says "Ann"; the incident carries the name of the result she belongs to, with both
  // drivers of the car.
  EXPECT_EQ(contact.driver, "Ann / Ari");
  EXPECT_EQ(contact.other, "Carl");
  // The stronger of the two reports, 50.0 and 80.5.
  EXPECT_EQ(contact.strength, 80.5);
  EXPECT_EQ(contact.reports, 2);
  // The chat line contains "received" as the penalty does, but it must not become a second
  // penalty.
  ASSERT_EQ(race.penalties.size(), 1u);
  // The text has no slot number, so Dan is found because the text starts with his name.
  EXPECT_EQ(race.penalties[0].driver, "Dan");
  EXPECT_EQ(race.penalties[0].timeMs, 150000);
  EXPECT_EQ(race.penalties[0].text, "Dan received Stop/Go penalty, 10s, 0laps.");
}

// A report without a name takes the name its slot had then, however the
// slot's name changed before (a driver left, another took his slot, he came back).
TEST(RfactorXmlReaderTest, AReportWithoutANameIsKnownByItsSlot) {
  // Slot 5 is Ann at 10.0, Bob at 20.0 and Ann again at 30.0, so the unnamed report at 40.0 is
  // hers. Slot 6 is given no name anywhere.
  const std::string race =
      HEADER + "<Race>\r\n<Stream>\r\n" +
      "<Score et=\"10.0\">Ann(5) lap=0 point=1</Score>\r\n"
      "<Incident et=\"20.0\">Bob(5) reported contact (1.0) with Wall</Incident>\r\n"
      "<Score et=\"30.0\">Ann(5) lap=0 point=2</Score>\r\n"
      "<Incident et=\"40.0\">(5) reported contact (2.0) with Wall</Incident>\r\n"
      "<Incident et=\"40.5\">(6) reported contact (2.0) with Wall</Incident>\r\n"
      "</Stream>\r\n" +
      Driver("<Name>Ann</Name>\r\n") + Driver("<Name>Bob</Name>\r\n") + "</Race>\r\n" + FOOTER;
  const std::vector<Incident> incidents = Read(race).sessions.at(0).incidents;
  // The third report, of slot 6, is dropped: nothing tells which car it was.
  ASSERT_EQ(incidents.size(), 2u);
  EXPECT_EQ(incidents[0].driver, "Bob");
  EXPECT_EQ(incidents[1].driver, "Ann");
  EXPECT_EQ(incidents[1].timeMs, 40000);
}

TEST(RfactorXmlReaderTest, MessyFilesAreReadAll) {
  // Gathers what a strict XML parser would refuse: a bare `&`, an unknown entity, a control
  // character, markup inside a name, a byte that isn't UTF-8, and junk after the root.
  const std::string messy =
      HEADER + "<Race>\r\n" +
      Driver(
          "<Name>Rock & Roll</Name>\r\n<TeamName>Tom&name_apos;s &amp; D&apos;Arcy</TeamName>\r\n"
          "<VehName>Bad\001Byte</VehName>\r\n<CarNumber>&#55;</CarNumber>\r\n"
          "<Laps>&#50;</Laps>\r\n<FinishStatus>Finished Normally</FinishStatus>\r\n"
          "<FinishTime>200.0</FinishTime>\r\n",
          "<Lap num=\"1\" et=\"1.0\">99.5</Lap>\r\n<Lap num=\"2\" et=\"100.5\">100.5</Lap>\r\n") +
      Driver("<Name>G\xE9rard <<Gg>> Larrousse</Name>\r\n<Laps>1</Laps>\r\n") + "</Race>\r\n" +
      FOOTER + "\x1A\xFF<junk";
  const ResultsFile file = Read(messy);
  ASSERT_EQ(file.status, ResultsStatus::Read);
  const std::vector<DriverResult>& results = file.sessions.at(0).results;
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].name, "Rock & Roll");
  // An unknown entity stays as written, while &amp; and &apos; are decoded.
  EXPECT_EQ(results[0].team, "Tom&name_apos;s & D'Arcy");
  // The control character becomes U+FFFD. The literal is split because the B of "Byte" is a hex
  // digit and would be read as part of the escape \xBD.
  EXPECT_EQ(results[0].vehicle, std::string("Bad\xEF\xBF\xBD") + "Byte");
  // &#55; is the character 7. The lap count &#50;, read as a number, is 2 in the same way.
  EXPECT_EQ(results[0].vehicleNumber, "7");
  EXPECT_EQ(results[0].laps, 2);
  EXPECT_EQ(results[0].raceTimeMs, 200000);
  // The stray "<" of a name starts no element: the name is read to its end tag.
  EXPECT_EQ(results[1].name, "G\xC3\xA9rard <");
  EXPECT_EQ(results[1].laps, 1);
}

TEST(RfactorXmlReaderTest, ACutFileKeepsWhatWasWritten) {
  const std::string whole = HEADER + RACE + FOOTER;
  // Ann's second lap is the first text with num 2 and p 2, as Carl's has p 1. The cut falls inside
  // her open <Driver> block, before Dan and Bea.
  const std::string cut = whole.substr(0, whole.find("<Lap num=\"2\" p=\"2\""));
  const ResultsFile file = Read(cut);
  // Sessions with drivers were found, so the missing end of the root is no problem for reading.
  ASSERT_EQ(file.status, ResultsStatus::Read);
  const Session& race = file.sessions.at(0);
  EXPECT_EQ(Names(race), (std::vector<std::string>{"Ann / Ari", "Carl"}));
  // The lap written before the cut is kept although its <Driver> never ends.
  EXPECT_EQ(race.results[0].lapTimes.size(), 1u);
  EXPECT_FALSE(IsCompleteRfactorXml(cut));
  EXPECT_TRUE(IsCompleteRfactorXml(whole));
}

// A 28 KB file claiming ten million laps once made a page of 1.1 GB, and a
// grid place of a million a chart of a million rows.
TEST(RfactorXmlReaderTest, CountsNoSessionCanHaveAreNotBelieved) {
  const std::string lap = "<Lap num=\"1\" p=\"1\" et=\"100.0\">100.0</Lap>\r\n";
  // Ann's two counts are beyond belief; Bea's 10000 laps and grid place 2 are within the limits,
  // so the test holds both sides.
  const ResultsFile file =
      Read(HEADER + "<Race>\r\n" +
           Driver("<Name>Ann</Name><Laps>10000000</Laps><GridPos>1000000</GridPos>", lap) +
           Driver("<Name>Bea</Name><Laps>10000</Laps><GridPos>2</GridPos>", lap) + "</Race>\r\n" +
           FOOTER);
  ASSERT_EQ(file.status, ResultsStatus::Read);
  const std::vector<DriverResult>& results = file.sessions.at(0).results;
  ASSERT_EQ(results.size(), 2u);
  // Bea's believed 10000 laps put her ahead of Ann, who is left with one.
  EXPECT_EQ(results[0].name, "Bea");
  EXPECT_EQ(results[0].laps, 10000);
  EXPECT_EQ(results[0].grid, 2);
  // The claim of ten million is replaced by the laps listed, here one.
  EXPECT_EQ(results[1].laps, 1);
  EXPECT_EQ(results[1].grid, std::nullopt);
}

// 100,000 empty <Driver> blocks (1.9 MB) once made a page of 116 MB: a file
// holds no more sessions, cars and laps than a real one does, the first ones
// kept; an empty <Lap/> tells nothing, not even that there was a lap.
TEST(RfactorXmlReaderTest, AFileHoldsNoMoreThanARealOneDoes) {
  std::string laps = "<Lap/><Lap> </Lap>";
  // Counting from 0 up to and including the limit makes one timed lap too many, after two empty
  // ones.
  for (int64_t i = 0; i <= MAX_SESSION_LAPS; ++i) laps += "<Lap>100.0</Lap>";
  std::string race = "<Race>" + Driver("<Name>0</Name>", laps);
  // With the driver "0" above, this is one car more than a session may hold.
  for (std::size_t i = 1; i <= MAX_SESSION_RESULTS; ++i) {
    race += Driver("<Name>" + std::to_string(i) + "</Name>");
  }
  race += "</Race>";
  // The race and these qualifyings are one session more than a file may hold.
  for (std::size_t i = 1; i <= MAX_FILE_SESSIONS; ++i) {
    race += "<Qualify>" + Driver("<Name>Q</Name>") + "</Qualify>";
  }
  const ResultsFile file = Read(HEADER + race + FOOTER);
  ASSERT_EQ(file.sessions.size(), MAX_FILE_SESSIONS);
  const std::vector<DriverResult>& results = file.sessions[0].results;
  ASSERT_EQ(results.size(), MAX_SESSION_RESULTS);
  // Finds a driver by name, since the classification may have moved him from his place in the
  // file.
  const auto named = [&](const std::string& name) {
    return std::find_if(results.begin(), results.end(),
                        [&](const DriverResult& driver) { return driver.name == name; });
  };
  // An ASSERT, because the lines below dereference the iterator it checks.
  ASSERT_NE(named("0"), results.end());
  EXPECT_NE(named(std::to_string(MAX_SESSION_RESULTS - 1)), results.end());
  // The last car written is the one left out.
  EXPECT_EQ(named(std::to_string(MAX_SESSION_RESULTS)), results.end());
  EXPECT_EQ(named("0")->lapTimes.size(), static_cast<std::size_t>(MAX_SESSION_LAPS));
  EXPECT_EQ(named("0")->laps, MAX_SESSION_LAPS);
  // The first lap kept has a time, so the two empty laps before it took no place.
  EXPECT_EQ(named("0")->lapTimes[0].ms, 100000);
}

TEST(RfactorXmlReaderTest, FilesWithoutADriverSayWhatTheyLack) {
  struct Case {
    std::string bytes;
    std::string problem;
  };
  const std::string NO_DRIVER = "No session of this results file has a driver (<Driver>).";
  // The driver in the fifth case stands outside any session element, so it doesn't count. The
  // empty text has no root start, so it is not called cut; the last case has one without its end.
  const Case cases[] = {
      {HEADER + "<Race><Stream/></Race>" + FOOTER, NO_DRIVER},
      {HEADER + FOOTER, NO_DRIVER},
      {"<rFactorXML version=\"1.0\"></rFactorXML>",
       "Not a results file: it has no <RaceResults> element."},
      {"", "Not a results file: it has no <RaceResults> element."},
      {"<rFactorXML><RaceResults><Driver><Name>Loose</Name></Driver></RaceResults></rFactorXML>",
       NO_DRIVER},
      // Cut before its first driver: the game is likely still writing it.
      {HEADER + "<Race>\r\n<Laps>12</Laps>",
       "The file ends before </rFactorXML>: is the game still writing it?"},
  };
  for (const Case& c : cases) {
    const ResultsFile file = Read(c.bytes);
    EXPECT_EQ(file.status, ResultsStatus::NoDriver) << c.bytes;
    EXPECT_EQ(file.problem, c.problem) << c.bytes;
    EXPECT_TRUE(file.sessions.empty()) << c.bytes;
  }
}

// An appended document once added a "Race 1" ahead of the real race.
TEST(RfactorXmlReaderTest, BytesAfterTheRootAreNoPartOfTheDocument) {
  const ResultsFile file = Read(HEADER + RACE + FOOTER + HEADER + "<Race>\r\n" +
                                Driver("<Name>Appended</Name>") + "</Race>\r\n" + FOOTER);
  ASSERT_EQ(file.status, ResultsStatus::Read);
  // The reader stops at the first root end tag, so the second document's race is not there.
  ASSERT_EQ(file.sessions.size(), 1u);
  for (const DriverResult& driver : file.sessions[0].results) EXPECT_NE(driver.name, "Appended");
}

// A document in UTF-16 once said it had no <RaceResults> element: it reads as
// the same document in 8-bit text, with a byte order mark or without one.
TEST(RfactorXmlReaderTest, AUtf16DocumentIsReadAsWritten) {
  const auto utf16 = [](const std::string& text, bool bigEndian) {
    std::string bytes;
    for (const char c : text) {  // Windows-1252's 0xC9 is U+00C9, as the 8-bit document reads
      // Widens a byte to one UTF-16 unit with a zero high half, which goes first in big endian.
      // This holds while the text stays within U+0000 to U+00FF.
      bytes.push_back(bigEndian ? '\0' : c);
      bytes.push_back(bigEndian ? c : '\0');
    }
    return bytes;
  };
  const ResultsFile expected = Read(DOCUMENT);
  // Little endian with a mark, and big endian without one, which is recognised by its zero first
  // byte.
  for (const std::string& bytes : {"\xFF\xFE" + utf16(DOCUMENT, false), utf16(DOCUMENT, true)}) {
    // 4096 bytes are at most 2048 characters here, enough to hold the root's start.
    EXPECT_TRUE(IsRfactorXml(bytes.substr(0, 4096)));
    EXPECT_TRUE(IsCompleteRfactorXml(bytes));
    EXPECT_FALSE(IsCompleteRfactorXml(bytes.substr(0, bytes.size() / 2)));
    const ResultsFile file = Read(bytes);
    ASSERT_EQ(file.status, ResultsStatus::Read);
    ASSERT_EQ(file.sessions.size(), expected.sessions.size());
    for (std::size_t i = 0; i < file.sessions.size(); ++i) {
      EXPECT_EQ(Names(file.sessions[i]), Names(expected.sessions[i]));
      EXPECT_EQ(file.sessions[i].results[0].team, expected.sessions[i].results[0].team);
    }
  }
}

TEST(RfactorXmlReaderTest, SessionElementsByName) {
  struct Case {
    std::string element;
    std::optional<SessionKind> kind;
  };
  // A name counts whole, with at most a number after it, and in its exact case. A mere prefix
  // won't do: RaceLaps and Qualifying start like sessions but are none.
  const Case cases[] = {
      {"Practice1", SessionKind::Practice},
      {"Practice4", SessionKind::Practice},
      {"TestDay", SessionKind::Practice},
      {"Qualify", SessionKind::Qualifying},
      {"Qualify2", SessionKind::Qualifying},
      {"Warmup", SessionKind::Warmup},
      {"Race", SessionKind::Race},
      {"Race3", SessionKind::Race},
      {"RaceResults", std::nullopt},
      {"RaceLaps", std::nullopt},
      {"RaceTime", std::nullopt},
      {"Qualifying", std::nullopt},
      {"race", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SessionKindOf(c.element), c.kind) << c.element;
}

TEST(RfactorXmlReaderTest, TheSniffTakesTheDocumentByItsRoot) {
  struct Case {
    std::string head;
    bool taken;
  };
  // The fourth case is markup with another root. The fifth contains the root's text, but starts
  // with `[`, so it is refused.
  const Case cases[] = {
      {HEADER, true},
      {"\xEF\xBB\xBF" + HEADER, true},
      {"\r\n  <rFactorXML version=\"1.0\">", true},
      {"<?xml version=\"1.0\"?><results/>", false},
      {"[Header]\r\nGame=RACE 07\r\nDriver=<rFactorXML\r\n", false},
      {"{\"rFactorXML\": 1}", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRfactorXml(c.head), c.taken) << c.head;
}

TEST(RfactorXmlReaderTest, TheDocumentIsCompleteOnceItsRootHasEnded) {
  struct Case {
    std::string bytes;
    bool complete;
  };
  // Complete from "</rFactorXML" on, even before its `>` is written; a shorter piece of the tag is
  // not enough. Bytes after the tag change nothing.
  const Case cases[] = {
      {HEADER + RACE + FOOTER, true},
      {HEADER + RACE + "</RaceResults>\r\n</rFactorXML>\r\n\x1A", true},
      {HEADER + RACE + "</RaceResults>\r\n</rFactorXML", true},
      {HEADER + RACE + "</RaceResults>\r\n</rFact", false},
      {HEADER + RACE, false},
      {"", false},
  };
  for (const Case& c : cases) {
    // Prints the second half of the bytes, where the cases differ. Half the size is a valid start
    // even for the empty case.
    EXPECT_EQ(IsCompleteRfactorXml(c.bytes), c.complete) << c.bytes.substr(c.bytes.size() / 2);
  }
}

}  // namespace
}  // namespace pitboard
