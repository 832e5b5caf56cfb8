/*
 * Reads an rFactor-family results document in one forward pass into plain records, leaving what
 * needs a whole session to later steps. Each reading method takes the depth of its element and
 * walks the children until that element ends: results hold sessions, sessions hold a stream and
 * drivers, drivers hold laps and swaps. Every child has to be read or skipped before the next.
 * Attributes are taken before the text, since reading the text moves the parser on. Limits on
 * sessions, drivers, laps and stream events keep a huge file from growing the result without end.
 */
#include "formats/rfactor_xml/rfactor_document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "formats/rfactor_xml/stream_text.h"
#include "formats/rfactor_xml/xml_elements.h"
#include "formats/rfactor_xml/xml_pull.h"
#include "formats/rfactor_xml/xml_text.h"
#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr std::string_view RACE_RESULTS = "RaceResults";
constexpr std::size_t SECTOR_COUNT = 3;
// The position in this array is the sector's index in a lap, so the order matters.
constexpr std::array<std::string_view, SECTOR_COUNT> SECTOR_ATTRIBUTES = {"s1", "s2", "s3"};
constexpr std::string_view COMPOUND_SEPARATOR = "/";
// Contact reports of a session's stream: each car involved reports a contact,
// and they merge into MAX_SESSION_INCIDENTS incidents at the most.
constexpr std::size_t MAX_CONTACT_REPORTS = 2 * MAX_SESSION_INCIDENTS;

struct SessionElement {
  std::string_view name;
  SessionKind kind;
};
constexpr SessionElement SESSION_ELEMENTS[] = {
    {"Practice", SessionKind::Practice},  {"TestDay", SessionKind::Practice},
    {"Qualify", SessionKind::Qualifying}, {"Warmup", SessionKind::Warmup},
    {"Race", SessionKind::Race},
};

// True for empty text as well, which SessionKindOf relies on for names without a number;
// CompoundName rules that case out itself.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A tyre as a lap's fcompound or rcompound names it: "0,Soft" (an index and a
// name) gives "Soft"; a bare "5" stays as it is.
std::string_view CompoundName(std::string_view raw) {
  const std::size_t comma = raw.find(',');
  // The part before the comma is dropped only if it is a number, so a name with a comma of its
  // own, such as "Wet,Heavy", stays whole.
  if (comma != std::string_view::npos && comma > 0 && AllDigits(raw.substr(0, comma))) {
    return raw.substr(comma + 1);
  }
  return raw;
}

// Serves one document: Read moves the result out at the end, so it is to be called once. The text
// and number buffers are shared by the methods, so a raw view has to be used or decoded before the
// next read.
class DocumentReader {
 public:
  DocumentReader(std::string_view bytes, const CodePage& fallback)
      : m_xml(bytes), m_fallback(fallback) {}

  DocumentRead Read() {
    // Looks for the results element at any depth, so what surrounds it doesn't matter.
    for (XmlPull::Token token = m_xml.Next(); token != XmlPull::Token::Done; token = m_xml.Next()) {
      if (token == XmlPull::Token::Start && m_xml.Name() == RACE_RESULTS) ReadResults();
    }
    return std::move(m_document);
  }

 private:
  // The qualified name is needed: inside the class, a plain NextChild would find this member and
  // not the free function.
  bool NextChild(std::size_t depth) { return pitboard::NextChild(m_xml, depth); }
  void Skip() { SkipElement(m_xml); }
  std::string_view RawText() { return ElementText(m_xml, m_joined); }

  std::string Decode(std::string_view raw) const { return DecodeXmlText(raw, m_fallback); }
  std::string Text() { return Decode(RawText()); }

  // The element's text; nullopt when it is empty.
  std::optional<std::string> TextIfAny() {
    std::string text = Text();
    if (text.empty()) return std::nullopt;
    return text;
  }

  std::optional<int> Count(std::string_view raw) {
    return ReadCount(ExpandEntities(raw, m_numberScratch));
  }

  std::optional<int64_t> Seconds(std::string_view raw) {
    return ReadSecondsMs(ExpandEntities(raw, m_numberScratch));
  }

  // A time in seconds that is a time taken: 0 and "--.----" are none.
  std::optional<int64_t> TimeTaken(std::string_view raw) {
    const std::optional<int64_t> ms = Seconds(raw);
    return ms && *ms > 0 ? ms : std::nullopt;
  }

  void ReadResults() {
    // Taken while the parser stands on the opening tag; NextChild uses it to tell where this
    // element ends.
    const std::size_t depth = m_xml.Depth();
    m_document.found = true;
    FileHeader& header = m_document.header;
    while (NextChild(depth)) {
      const std::string_view name = m_xml.Name();
      const std::optional<SessionKind> kind = SessionKindOf(name);
      // Once the limit is reached, a further session element matches none of the names below and
      // is skipped whole.
      if (kind && m_document.sessions.size() < MAX_FILE_SESSIONS) {
        ReadSession(*kind);
      } else if (name == "TimeString") {
        // A repeated header element replaces the earlier value, also with nothing when it is
        // empty.
        header.timeString = TextIfAny();
      } else if (name == "TrackVenue") {
        header.trackVenue = TextIfAny();
      } else if (name == "TrackCourse") {
        header.trackCourse = TextIfAny();
      } else if (name == "TrackEvent") {
        header.trackEvent = TextIfAny();
      } else if (name == "TrackLength") {
        header.trackLength = ReadDecimal(ExpandEntities(RawText(), m_numberScratch));
      } else if (name == "GameVersion") {
        header.gameVersion = TextIfAny();
      } else if (name == "Mod") {
        header.mod = TextIfAny();
      } else if (name == "TrackData") {
        header.trackData = TextIfAny();
      } else {
        Skip();
      }
    }
  }

  void ReadSession(SessionKind kind) {
    const std::size_t depth = m_xml.Depth();
    SessionRead read;
    read.session.kind = kind;
    while (NextChild(depth)) {
      const std::string_view name = m_xml.Name();
      if (name == "TimeString") {
        read.session.dateText = TextIfAny();
      } else if (name == "Stream") {
        ReadStream(read.stream);
      } else if (name == "Driver") {
        ReadDriver(read);
      } else {
        Skip();
      }
    }
    // A session without a driver is dropped along with its stream, and so doesn't count towards
    // the session limit.
    if (!read.session.results.empty()) m_document.sessions.push_back(std::move(read));
  }

  NamedCar Named(const StreamCar& car) const { return {Decode(car.name), car.slot}; }

  void ReadStream(StreamRead& stream) {
    const std::size_t depth = m_xml.Depth();
    // Slots are numbered per session, so a name remembered from the last stream must not hide the
    // first sighting of a car in this one.
    m_slotRawNames.clear();
    while (NextChild(depth)) {
      const std::string_view name = m_xml.Name();
      const std::optional<std::string_view> et = m_xml.AttributeValue("et");
      // An incident past the limit falls through to the last branch, where its leading car can
      // still tell the name of its slot. The same goes for a penalty.
      if (name == "Incident" && stream.contacts.size() < MAX_CONTACT_REPORTS) {
        ReadContact(et, stream);
      } else if (name == "Penalty" && stream.penalties.size() < MAX_SESSION_INCIDENTS) {
        stream.penalties.push_back({TimeOf(et), Text()});
      } else if (name == "Chat") {
        Skip();  // personal: never read
      } else if (const std::optional<StreamCar> car = ReadLeadingCar(RawText())) {
        NoteCar(*car, et, stream.slots);
      }
    }
  }

  std::optional<int64_t> TimeOf(std::optional<std::string_view> et) {
    return et ? Seconds(*et) : std::nullopt;
  }

  // Tells `slots` the name a car of the stream has, where it is new for its
  // slot: most events name a car as the one before did, and are passed over
  // without decoding.
  void NoteCar(const StreamCar& car, std::optional<std::string_view> et, SlotNames& slots) {
    if (!car.slot || car.name.empty()) return;
    // A slot not met before gets an empty entry here, which never equals the name, so its first
    // sighting is always passed on. Slot 4 named A, A, B, A calls Saw three times: for the first
    // A, for B, and for the return to A.
    std::string& last = m_slotRawNames[*car.slot];
    if (last == car.name) return;
    last.assign(car.name);
    slots.Saw(*car.slot, TimeOf(et), Decode(car.name));
  }

  void ReadContact(std::optional<std::string_view> et, StreamRead& stream) {
    const std::optional<ContactReport> report = ReadContactReport(RawText());
    // An incident whose text can't be read as a contact is dropped without noting a name.
    if (!report) return;
    ContactRead contact{TimeOf(et), Named(report->car), report->strength, std::nullopt,
                        Decode(report->object)};
    if (report->other) contact.other = Named(*report->other);
    // Both cars are noted, since a contact may be the first event to name the other one.
    NoteCar(report->car, et, stream.slots);
    if (report->other) NoteCar(*report->other, et, stream.slots);
    stream.contacts.push_back(std::move(contact));
  }

  void ReadDriver(SessionRead& read) {
    // The surplus driver must still be skipped, so that the parser moves on to the next child of
    // the session.
    if (read.session.results.size() >= MAX_SESSION_RESULTS) {
      Skip();
      return;
    }
    const std::size_t depth = m_xml.Depth();
    DriverResult driver;
    std::vector<CrewStint> stints;
    std::vector<int> lapNumbers;
    // Status, time, laps and grid are kept aside until the whole element is read, because what
    // they mean depends on one another and the children may come in any order.
    std::optional<std::string> finishStatus;
    std::optional<int64_t> finishTime;
    std::optional<int> laps;
    std::optional<int> grid;
    while (NextChild(depth)) {
      const std::string_view name = m_xml.Name();
      // Laps past the limit end in the last branch and are skipped.
      if (name == "Lap" && driver.lapTimes.size() < static_cast<std::size_t>(MAX_SESSION_LAPS)) {
        ReadLap(driver, lapNumbers);
      } else if (name == "Name") {
        driver.name = Text();
      } else if (name == "VehName") {
        driver.vehicle = TextIfAny();
      } else if (name == "CarClass") {
        driver.carClass = TextIfAny();
      } else if (name == "CarNumber") {
        driver.vehicleNumber = TextIfAny();
      } else if (name == "TeamName") {
        driver.team = TextIfAny();
      } else if (name == "GridPos") {
        grid = Count(RawText());
      } else if (name == "Laps") {
        laps = Count(RawText());
      } else if (name == "BestLapTime") {
        driver.loggedBestLapMs = TimeTaken(RawText());
      } else if (name == "FinishTime") {
        finishTime = TimeTaken(RawText());
      } else if (name == "Pitstops") {
        driver.pitStops = Count(RawText());
      } else if (name == "FinishStatus") {
        finishStatus = Text();
      } else if (name == "DNFReason") {
        driver.reasonAsRead = TextIfAny();
      } else if (name == "Swap") {
        ReadSwap(stints);
      } else {
        // The element's presence is the clue for TellGame; its value isn't looked at.
        if (name == "ServerScored") m_document.header.serverScored = true;
        Skip();
      }
    }
    // A lap count past the limit is discarded, not cut down to it, and the number of laps read
    // takes its place, as it does when the count is missing. A stated 0 is kept.
    if (laps && *laps > MAX_SESSION_LAPS) laps.reset();
    driver.laps = laps.value_or(static_cast<int>(driver.lapTimes.size()));
    SetStatus(driver, read.session.kind, finishStatus);
    // A finish time is kept just for a race finisher; a retired or disqualified car gets none even
    // if the element was there.
    if (driver.statusAsRead == DriverStatus::Finished && read.session.kind == SessionKind::Race) {
      driver.raceTimeMs = finishTime;
    }
    // Grid positions count from 1, so a 0 means none is known.
    if (read.session.kind == SessionKind::Race && grid && *grid > 0) driver.gridAsRead = grid;
    // The three lists run in parallel: index i in each belongs to the same result, so they must
    // grow together.
    read.session.results.push_back(std::move(driver));
    read.stints.push_back(std::move(stints));
    read.lapNumbers.push_back(std::move(lapNumbers));
  }

  // DQ is disqualified; in a race "Finished Normally" finished and anything
  // else a retirement; in other sessions everyone else took part.
  static void SetStatus(DriverResult& driver, SessionKind kind,
                        const std::optional<std::string>& finishStatus) {
    // A missing status reads as empty text, which makes the driver a retirement in a race and a
    // finisher in any other session.
    const std::string status = finishStatus.value_or(std::string());
    if (status == "DQ") {
      driver.statusAsRead = DriverStatus::Dq;
    } else if (kind != SessionKind::Race || status == "Finished Normally") {
      driver.statusAsRead = DriverStatus::Finished;
    } else {
      driver.statusAsRead = DriverStatus::Dnf;
    }
    // A reason for retiring is kept for retired drivers alone, so one given for a finisher or a
    // disqualified driver is cleared.
    if (driver.statusAsRead != DriverStatus::Dnf) driver.reasonAsRead.reset();
  }

  void ReadLap(DriverResult& driver, std::vector<int>& lapNumbers) {
    LapResult lap;
    std::optional<int> number;
    std::array<std::optional<int32_t>, SECTOR_COUNT> sectors;
    bool anySector = false;
    std::string_view front;
    std::string_view rear;
    bool anyAttribute = false;
    for (const XmlPull::Attribute& attribute : m_xml.Attributes()) {
      // Set for unknown attributes too: any attribute is enough to show that the lap took place.
      anyAttribute = true;
      const std::string_view name = attribute.name;
      const std::string_view value = attribute.rawValue;
      if (name == "num") {
        number = Count(value);
      } else if (name == "et") {
        lap.loggedElapsedMs = LapMs(Seconds(value));
      } else if (name == "pit") {
        // A missing or unreadable value means no pit stop.
        lap.pit = Count(value).value_or(0) > 0;
      } else if (name == "topspeed") {
        lap.topSpeedTenthsKmh = SpeedTenths(ReadDecimal(value));
      } else if (name == "fcompound") {
        front = value;
      } else if (name == "rcompound") {
        rear = value;
      } else {
        const auto sector = std::find(SECTOR_ATTRIBUTES.begin(), SECTOR_ATTRIBUTES.end(), name);
        if (sector == SECTOR_ATTRIBUTES.end()) continue;
        sectors[static_cast<std::size_t>(sector - SECTOR_ATTRIBUTES.begin())] =
            LapMs(TimeTaken(value));
        anySector = true;
      }
    }
    // The list always has three places once a sector attribute was seen, so with s1 and s3 alone
    // the middle one is empty and s3 stays third.
    if (anySector) lap.sectorsMs.assign(sectors.begin(), sectors.end());
    lap.compound = Compound(front, rear);
    const std::string_view text = RawText();
    // An empty <Lap/> tells nothing, not even that there was a lap.
    if (!anyAttribute && text.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
    // A lap without a valid time, such as "--.----", is still recorded, so the laps after it keep
    // their places.
    lap.ms = LapMs(TimeTaken(text));
    // Without a number the lap takes its position: after two recorded laps it is 3. The size is
    // read before the lap is added, and both lists grow together so that their indexes match.
    lapNumbers.push_back(number.value_or(static_cast<int>(driver.lapTimes.size() + 1)));
    driver.lapTimes.push_back(std::move(lap));
  }

  // A speed in km/h in tenths; nullopt for none, a negative one, or one past 6553.5 km/h.
  static std::optional<uint16_t> SpeedTenths(std::optional<double> kmh) {
    constexpr double TENTHS = 10.0;
    // The negated test also turns away a NaN, which fails every comparison. 6553.5 km/h gives
    // 65535, the largest value that fits; 250.34 gives 2503.
    if (!kmh || !(*kmh > 0) || *kmh * TENTHS > std::numeric_limits<uint16_t>::max()) {
      return std::nullopt;
    }
    return static_cast<uint16_t>(std::lround(*kmh * TENTHS));
  }

  // The front tyre, and the rear after a "/" where it differs.
  std::optional<std::string> Compound(std::string_view front, std::string_view rear) const {
    std::string frontName = Decode(CompoundName(front));
    std::string rearName = Decode(CompoundName(rear));
    // With just a rear tyre named, the swap puts it in front and leaves the rear empty, so the
    // result has no separator. "0,Soft" and "1,Hard" give "Soft/Hard"; the same name on both gives
    // it once.
    if (frontName.empty()) frontName.swap(rearName);
    if (frontName.empty()) return std::nullopt;
    if (!rearName.empty() && rearName != frontName) {
      frontName.append(COMPOUND_SEPARATOR).append(rearName);
    }
    return frontName;
  }

  void ReadSwap(std::vector<CrewStint>& stints) {
    CrewStint stint;
    if (const auto start = m_xml.AttributeValue("startLap")) stint.startLap = Count(*start);
    if (const auto end = m_xml.AttributeValue("endLap")) stint.endLap = Count(*end);
    // A swap without a name is kept with an empty driver; whoever uses the stints has to pass over
    // it.
    stint.driver = Text();
    stints.push_back(std::move(stint));
  }

  XmlPull m_xml;
  // Held by reference, so the caller's code page must live as long as the reader.
  const CodePage& m_fallback;
  DocumentRead m_document;
  std::string m_joined;
  std::string m_numberScratch;
  std::unordered_map<int, std::string> m_slotRawNames;  // of the stream being read
};

}  // namespace

std::optional<SessionKind> SessionKindOf(std::string_view element) {
  for (const SessionElement& session : SESSION_ELEMENTS) {
    // What follows the name must be digits or nothing: "Practice3" and "Race" match, while
    // "RaceResults" begins with "Race" but leaves "Results" and is no session.
    if (element.starts_with(session.name) && AllDigits(element.substr(session.name.size()))) {
      return session.kind;
    }
  }
  return std::nullopt;
}

DocumentRead ReadRfactorDocument(std::string_view bytes, const CodePage& fallback) {
  return DocumentReader(bytes, fallback).Read();
}

}  // namespace pitboard
