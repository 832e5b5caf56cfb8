// The rFactor lineage's XML reader over any bytes: the pull reader stays
// balanced and within its depth, every text it gives is UTF-8 that XML allows,
// and every session comes out classified with its laps, drivers and incidents
// in bounds.
#include <string>
#include <string_view>

#include "formats/kit/finish.h"
#include "formats/rfactor_xml/rfactor_xml_reader.h"
#include "formats/rfactor_xml/xml_pull.h"
#include "formats/rfactor_xml/xml_text.h"
#include "fuzz/fuzz_support.h"
#include "text/code_page.h"

namespace pitboard::fuzz {
namespace {

// Well-formed UTF-8 without a character XML doesn't allow.
bool IsCleanText(std::string_view text) {
  if (!IsWellFormedUtf8(text)) return false;
  for (const char c : text) {
    // Without the cast, a signed char from 0x80 up is negative, and any non-ASCII text would fail
    // as a control character.
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  }
  // U+FFFE and U+FFFF have well-formed UTF-8 encodings, so the first check passes them, yet XML
  // excludes both.
  return text.find("\xEF\xBF\xBE") == std::string_view::npos &&
         text.find("\xEF\xBF\xBF") == std::string_view::npos;
}

bool IsCleanIfAny(const std::optional<std::string>& text) { return !text || IsCleanText(*text); }

// Pulls tokens until Done and counts starts against ends, so even input cut off inside an element
// must give an End for every Start.
void CheckPull(std::string_view bytes) {
  XmlPull xml(bytes);
  std::size_t starts = 0;
  std::size_t ends = 0;
  const char* const first = bytes.data();
  for (XmlPull::Token token = xml.Next(); token != XmlPull::Token::Done; token = xml.Next()) {
    FUZZ_CHECK(xml.Depth() <= XmlPull::MAX_DEPTH);
    if (token == XmlPull::Token::Start) ++starts;
    if (token == XmlPull::Token::End) ++ends;
    if (token == XmlPull::Token::Text) {
      const std::string_view text = xml.RawText();
      // The raw text must be a view into the input, not into a buffer of the reader, and must stop
      // by the input's last byte.
      FUZZ_CHECK(text.data() >= first && text.data() + text.size() <= first + bytes.size());
    }
    // Tested after each token, since an End before its Start would still leave equal totals after
    // the loop.
    FUZZ_CHECK(ends <= starts);
  }
  FUZZ_CHECK(starts == ends);
  FUZZ_CHECK(xml.Depth() == 0);
}

void CheckSession(const Session& session, std::size_t size) {
  FUZZ_CHECK(!session.results.empty());
  FUZZ_CHECK(IsCleanIfAny(session.track) && IsCleanIfAny(session.version));
  const int drivers = static_cast<int>(session.results.size());
  std::size_t laps = 0;
  for (int i = 0; i < drivers; ++i) {
    const DriverResult& driver = session.results[i];
    FUZZ_CHECK(driver.position == i + 1);
    // The cars of one class are part of the field, so the third car (i = 2) can be third in its
    // class at worst.
    if (driver.classPosition)
      FUZZ_CHECK(*driver.classPosition >= 1 && *driver.classPosition <= i + 1);
    FUZZ_CHECK(IsCleanText(driver.name) && IsCleanIfAny(driver.vehicle) &&
               IsCleanIfAny(driver.team));
    FUZZ_CHECK(IsCleanIfAny(driver.carClass) && IsCleanIfAny(driver.vehicleNumber));
    FUZZ_CHECK(IsCleanText(driver.reasonText));
    // A shared car lists two or more drivers; otherwise the list stays empty.
    FUZZ_CHECK(driver.drivers.size() != 1);
    for (const CarDriver& shared : driver.drivers)
      FUZZ_CHECK(IsCleanText(shared.name) && shared.laps >= 0);
    for (const LapResult& lap : driver.lapTimes) {
      FUZZ_CHECK(lap.sectorsMs.empty() || lap.sectorsMs.size() == 3);
      FUZZ_CHECK(!lap.ms || *lap.ms > 0);
      FUZZ_CHECK(IsCleanIfAny(lap.compound));
      // This is an index into the car's driver list, so with an empty list no value passes and the
      // lap must leave it unset.
      if (lap.driver)
        FUZZ_CHECK(*lap.driver >= 0 && *lap.driver < static_cast<int>(driver.drivers.size()));
      if (lap.position) FUZZ_CHECK(*lap.position >= 1 && *lap.position <= drivers);
    }
    // Laps add up over all cars of the session before the bound below: 600 bytes of input allow at
    // most 100.
    laps += driver.lapTimes.size();
  }
  // No more laps than the bytes of their tags.
  FUZZ_CHECK(laps * 6 <= size);
  for (const Incident& incident : session.incidents) {
    FUZZ_CHECK(!incident.driver.empty() && IsCleanText(incident.driver));
    FUZZ_CHECK(IsCleanIfAny(incident.other));
    FUZZ_CHECK(incident.reports >= 1);
    if (incident.lap) FUZZ_CHECK(*incident.lap >= 1);
  }
  for (const SessionPenalty& penalty : session.penalties) {
    FUZZ_CHECK(IsCleanText(penalty.driver) && IsCleanText(penalty.text));
  }
}

}  // namespace
}  // namespace pitboard::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace pitboard;
  using namespace pitboard::fuzz;
  const std::string_view bytes = AsBytes(data, size);

  CheckPull(bytes);
  FUZZ_CHECK(IsCleanText(DecodeXmlText(bytes, Windows1252())));
  std::string scratch;
  ExpandEntities(bytes, scratch);
  // The answers gate nothing: both calls only have to return on any bytes, and the reading below
  // runs either way.
  IsRfactorXml(bytes);
  IsCompleteRfactorXml(bytes);

  // As the entry does: the reader, then the one finish of every format.
  ResultsFile file = ReadRfactorXml(bytes, "race.xml", Windows1252());
  FinishResults(file);
  FUZZ_CHECK((file.status == ResultsStatus::Read) == !file.sessions.empty());
  // Bytes that aren't XML at all must end as NoDriver too, not as some other status.
  FUZZ_CHECK(file.status == ResultsStatus::Read || file.status == ResultsStatus::NoDriver);
  FUZZ_CHECK(file.sessions.empty() == !file.problem.empty());
  int index = 0;
  for (const Session& session : file.sessions) {
    // Counts from 1 in vector order, without gaps.
    FUZZ_CHECK(session.indexInFile == ++index);
    CheckSession(session, size);
  }
  return 0;
}
