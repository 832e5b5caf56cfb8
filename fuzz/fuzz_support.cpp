#include "fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "report/page_in_memory.h"
#include "report/page_writer.h"
#include "report/results_page.h"
#include "report/sort_rules.h"
#include "support/test_support.h"

namespace pitboard::fuzz {
namespace {

// Takes the place of "<" in the texts of a model whose page is compared.
constexpr char STAND_IN = '_';

// Applies `visit` to every text field of the model, lap cells included.
template <typename Visit>
void ForEachText(ResultModel& model, Visit visit) {
  SessionHeader& header = model.header;
  visit(header.gameName, sizeof header.gameName);
  visit(header.gameVersion, sizeof header.gameVersion);
  visit(header.sessionDate, sizeof header.sessionDate);
  visit(header.trackName, sizeof header.trackName);
  for (SlotRecord& record : model.slots.records) {
    visit(record.driverName, sizeof record.driverName);
    visit(record.vehicleName, sizeof record.vehicleName);
    visit(record.qualTime, sizeof record.qualTime);
    visit(record.raceTime, sizeof record.raceTime);
    visit(record.bestLap, sizeof record.bestLap);
    for (LapCellText& cell : record.lapTimes) visit(cell.bytes, cell.size);
  }
}

bool HasEndMark(const char* text, std::size_t size) {
  return std::memchr(text, '\0', size) != nullptr;
}

void CheckHeader(const SessionHeader& header) {
  FUZZ_CHECK(HasEndMark(header.gameName, TEXT_SIZE));
  FUZZ_CHECK(HasEndMark(header.gameVersion, TEXT_SIZE));
  FUZZ_CHECK(HasEndMark(header.sessionDate, TEXT_SIZE));
  FUZZ_CHECK(HasEndMark(header.trackName, TEXT_SIZE));
}

void CheckRecord(const SlotRecord& record) {
  FUZZ_CHECK(HasEndMark(record.driverName, TEXT_SIZE));
  FUZZ_CHECK(HasEndMark(record.vehicleName, TEXT_SIZE));
  FUZZ_CHECK(HasEndMark(record.qualTime, TEXT_SIZE));
  FUZZ_CHECK(HasEndMark(record.raceTime, RACE_TIME_SIZE));
  FUZZ_CHECK(HasEndMark(record.bestLap, BEST_LAP_SIZE));
  FUZZ_CHECK(record.bestLapNumber >= 0);
}

bool SameRecord(const SlotRecord& a, const SlotRecord& b) {
  for (int cell = 0; cell < LAP_CELLS; ++cell) {
    if (LapCell(a, cell) != LapCell(b, cell)) return false;
  }
  return a.slotId == b.slotId && FieldText(a.driverName) == FieldText(b.driverName) &&
         FieldText(a.vehicleName) == FieldText(b.vehicleName) &&
         FieldText(a.qualTime) == FieldText(b.qualTime) && a.entryOrder == b.entryOrder &&
         a.lapsCompleted == b.lapsCompleted && FieldText(a.raceTime) == FieldText(b.raceTime) &&
         a.reasonCode == b.reasonCode && FieldText(a.bestLap) == FieldText(b.bestLap) &&
         a.bestLapNumber == b.bestLapNumber;
}

// `page` with every "&lt;" written back as STAND_IN.
std::string ReplaceEscapedLessThan(std::string_view page) {
  std::string out;
  out.reserve(page.size());
  std::size_t pos = 0;
  for (std::size_t found; (found = page.find("&lt;", pos)) != std::string_view::npos;) {
    out.append(page.substr(pos, found - pos));
    out.push_back(STAND_IN);
    pos = found + 4;
  }
  out.append(page.substr(pos));
  return out;
}

// The page as a conversion writes it: through the writer's buffer, in pieces.
std::string PageOf(ResultModel& model) {
  PageInMemory sink;
  PageWriter page(sink);
  WriteResultsPage(page, model);
  FUZZ_CHECK(page.Flush());
  return sink.bytes();
}

// The tables only reorder whole records: the table they leave holds the records
// as read, in race classification order, each with its own qualifying position.
void CheckRecordsReordered(const SlotTable& before, const SlotTable& after) {
  const int count = before.slotCount;
  FUZZ_CHECK(after.slotCount == count);
  bool positionTaken[SLOT_CAPACITY + 1] = {};
  for (int i = 0; i < count; ++i) {
    const SlotRecord& record = after.records[i];
    int read = 0;
    while (read < count && before.records[read].slotId != record.slotId) ++read;
    FUZZ_CHECK(read < count);
    SlotRecord asRead = before.records[read];
    asRead.entryOrder = record.entryOrder;
    FUZZ_CHECK(SameRecord(asRead, record));
    FUZZ_CHECK(record.entryOrder >= 1 && record.entryOrder <= count);
    FUZZ_CHECK(!positionTaken[record.entryOrder]);
    positionTaken[record.entryOrder] = true;
    if (i > 0) FUZZ_CHECK(!AheadInRace(record, after.records[i - 1]));
  }
}

}  // namespace

void BrokenInvariant(const char* check, const char* file, int line) {
  std::fprintf(stderr, "broken invariant: %s (%s:%d)\n", check, file, line);
  std::abort();
}

ResultModel FilledModel(unsigned char fill) {
  ResultModel model;
  std::memset(&model, fill, sizeof model);
  return model;
}

void CheckModel(const ResultModel& model, bool accepted) {
  CheckHeader(model.header);
  const SlotTable& table = model.slots;
  FUZZ_CHECK(table.slotCount >= 0 && table.slotCount <= SLOT_CAPACITY);
  for (int i = 0; i < table.slotCount; ++i) CheckRecord(table.records[i]);
  if (!accepted) return;
  FUZZ_CHECK(table.slotCount >= 1);
  for (int i = 0; i < table.slotCount; ++i) {
    FUZZ_CHECK(table.records[i].entryOrder == i);
    for (int j = 0; j < i; ++j) FUZZ_CHECK(table.records[j].slotId != table.records[i].slotId);
  }
}

bool SameReading(const ResultModel& a, const ResultModel& b, bool compareHeader) {
  if (compareHeader) {
    const SessionHeader& x = a.header;
    const SessionHeader& y = b.header;
    if (FieldText(x.gameName) != FieldText(y.gameName) ||
        FieldText(x.gameVersion) != FieldText(y.gameVersion) ||
        FieldText(x.sessionDate) != FieldText(y.sessionDate) ||
        FieldText(x.trackName) != FieldText(y.trackName) || x.maxLaps != y.maxLaps) {
      return false;
    }
  }
  if (a.slots.slotCount != b.slots.slotCount) return false;
  for (int i = 0; i < a.slots.slotCount; ++i) {
    if (!SameRecord(a.slots.records[i], b.slots.records[i])) return false;
  }
  return true;
}

void CheckResultsPage(ResultModel& model) {
  // The same model with every "<" of its texts replaced by a byte that no rule
  // of the tables treats differently: its page must be the first page with each
  // "&lt;" in that byte's place. A "<" that went into the page raw breaks that.
  ResultModel plain = model;
  ForEachText(plain,
              [](char* text, std::size_t size) { std::replace(text, text + size, '<', STAND_IN); });

  const int32_t drivers = model.slots.slotCount;
  const int32_t lapRows = std::clamp(model.header.maxLaps, 0, LAP_CELLS);
  const SlotTable asRead = model.slots;
  const std::string page = PageOf(model);
  CheckRecordsReordered(asRead, model.slots);
  FUZZ_CHECK(page.starts_with("<HTML>"));
  FUZZ_CHECK(page.ends_with("</HTML>\r\n"));
  // Every character from U+0080 up is a reference: the page is ASCII.
  FUZZ_CHECK(std::all_of(page.begin(), page.end(), [](char byte) { return byte >= 0; }));
  FUZZ_CHECK(CountTableRows(page) == static_cast<std::size_t>(3 * (drivers + 1) + lapRows + 2));
  FUZZ_CHECK(ReplaceEscapedLessThan(page) == PageOf(plain));
}

}  // namespace pitboard::fuzz
