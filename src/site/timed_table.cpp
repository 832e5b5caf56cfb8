// The classification of a qualifying, practice or warm-up session: by best lap.
#include <optional>
#include <string>

#include "session/fastest_lap.h"
#include "site/session_sections.h"
#include "site/time_text.h"

namespace pitboard {
namespace {

void WriteTimedRow(HtmlWriter& out, const DriverResult& driver, std::optional<int64_t> fastest) {
  out.Markup("<tr>");
  WriteCell(out, std::to_string(driver.position), "num");
  WriteDriverCell(out, driver);
  WriteCell(out, OrEmpty(driver.team));
  WriteCell(out, OrEmpty(driver.vehicle));
  if (driver.bestLapMs) {
    WriteCell(out, FormatLapTime(*driver.bestLapMs),
              fastest && *driver.bestLapMs <= *fastest ? "num fastest" : "num pb");
  } else {
    WriteCell(out, "no time", "num missing");
  }
  WriteCell(out, driver.bestLapNumber ? std::to_string(*driver.bestLapNumber) : std::string(),
            "num");
  WriteCell(out, driver.gapMs ? FormatGap(*driver.gapMs) : std::string(), "num");
  WriteCell(out, driver.intervalMs ? FormatGap(*driver.intervalMs) : std::string(), "num");
  WriteCell(out, std::to_string(driver.laps), "num");
  out.Markup("</tr>\n");
}

}  // namespace

void WriteTimedClassification(HtmlWriter& out, const Session& session) {
  OpenSection(out, "classification", "Classification");
  const std::string caption = KindName(session.kind) + " classification, by best lap";
  OpenTable(out, caption + ", scrolls sideways", caption);
  WriteHeadings(out, {{"Pos", true},
                      {"Driver"},
                      {"Team"},
                      {"Car"},
                      {"Best lap", true},
                      {"on lap", true},
                      {"Gap", true},
                      {"Interval", true},
                      {"Laps", true}});
  const std::optional<int64_t> fastest = FastestLapMs(session);
  for (const DriverResult& driver : session.results) WriteTimedRow(out, driver, fastest);
  CloseTable(out);
  CloseSection(out);
}

}  // namespace pitboard
