/*
 * Turns a book of drivers and its track records into two JSON documents, streamed to a sink one
 * item per line. DriverJson and RecordJson build an object, Dump makes it one line of text, and
 * WriteList wraps the lines in a named list. Starts, sessions and drivers refer to one another by
 * index, so an index fits only the book it came from. Fields come out in the order they are
 * assigned.
 */
#include "json/hub_json.h"

#include <string>

#include "json/json_values.h"
#include "session/session_kind.h"

namespace pitboard {
namespace {

// Every field name of drivers.json and records.json in docs/json.md is written
// in this file once.

const char* StatusWord(DriverStatus status) {
  switch (status) {
    case DriverStatus::Finished:
      return "finished";
    case DriverStatus::Dnf:
      return "dnf";
    case DriverStatus::Dq:
      return "dq";
  }
  return "dnf";
}

// Empty text is written as null; OrNull covers optionals, so plain strings need this test of their
// own.
json TextOrNull(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

json SessionJson(const DriverBook& book, const BookStart& start) {
  const BookSession& session = book.sessions()[start.session];
  json entry = json::object();
  entry["date"] = TextOrNull(session.date);
  entry["season"] = TextOrNull(session.season);
  entry["event"] = session.event;
  entry["session"] = session.name;
  entry["kind"] = KindWord(session.kind);
  entry["game"] = TextOrNull(session.game);
  entry["track"] = TextOrNull(session.track);
  entry["name"] = start.nameAsRaced;
  entry["vehicle"] = TextOrNull(start.vehicle);
  entry["class"] = TextOrNull(start.carClass);
  entry["place"] = start.place;
  entry["classPlace"] = OrNull(start.classPlace);
  entry["grid"] = OrNull(start.grid);
  entry["status"] = StatusWord(start.status);
  entry["laps"] = start.laps;
  entry["bestLapMs"] = OrNull(start.bestLapMs);
  entry["incidents"] = start.incidents;
  entry["lapsLed"] = start.lapsLed;
  entry["fastestLap"] = start.fastestLap;
  entry["pole"] = start.pole;
  entry["page"] = ResultLink(book, start);
  return entry;
}

json DriverJson(const DriverBook& book, uint32_t index) {
  const BookDriver& driver = book.drivers()[index];
  const CareerTotals totals = book.TotalsOf(index);
  json entry = json::object();
  entry["id"] = driver.stem;
  entry["name"] = driver.name;
  entry["names"] = driver.names;
  entry["page"] = DriverPageFile(driver);
  entry["starts"] = totals.starts;
  entry["wins"] = totals.wins;
  entry["podiums"] = totals.podiums;
  entry["poles"] = totals.poles;
  entry["fastestLaps"] = totals.fastestLaps;
  entry["lapsLed"] = totals.lapsLed;
  entry["finishes"] = totals.finishes;
  entry["retirements"] = totals.retirements;
  entry["incidents"] = totals.incidents;
  entry["averageFinish"] = OrNull(totals.AverageFinish());
  entry["averageGrid"] = OrNull(totals.AverageGrid());
  json sessions = json::array();
  // These values are indices into book.starts(), not session indices; when there are none, the
  // sessions array stays empty.
  for (const uint32_t start : book.StartsNewestFirst(index)) {
    sessions.push_back(SessionJson(book, book.starts()[start]));
  }
  entry["sessions"] = std::move(sessions);
  return entry;
}

json LapJson(const DriverBook& book, uint32_t index) {
  const BookStart& start = book.starts()[index];
  const BookDriver& driver = book.drivers()[start.driver];
  json lap = json::object();
  lap["lapMs"] = OrNull(start.bestLapMs);
  lap["driver"] = driver.name;
  lap["driverId"] = driver.stem;
  lap["vehicle"] = TextOrNull(start.vehicle);
  lap["date"] = TextOrNull(book.sessions()[start.session].date);
  lap["page"] = ResultLink(book, start);
  return lap;
}

json RecordJson(const DriverBook& book, const TrackRecord& record) {
  const auto [track, layout] = SplitLayout(record.track);
  json entry = json::object();
  entry["track"] = track;
  entry["layout"] = OrNull(layout);
  entry["class"] = TextOrNull(record.carClass);
  entry["kind"] = record.kind == RecordKind::Race ? "race" : "qualifying";
  entry["season"] = OrNull(record.season);
  // Adds the fields of the last lap in the history, which must hold at least one. They share no
  // name with the fields above, which update would overwrite.
  entry.update(LapJson(book, record.history.back()));
  json before = json::array();
  // Skips the last element, already in the entry, and runs down to 0: a history of 3 gives indices
  // 1 and 0, a history of 1 gives none.
  for (std::size_t i = record.history.size() - 1; i-- > 0;) {
    before.push_back(LapJson(book, record.history[i]));
  }
  entry["history"] = std::move(before);
  return entry;
}

std::string Dump(const json& value) {
  // Indent -1 and the escaping of line ends inside strings keep an item on one line. Bytes that
  // aren't valid UTF-8 become U+FFFD, where the default handler would throw.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// `{"NAME": [` and each item (its JSON text) on a line of its own, then `]}`.
template <typename Items>
bool WriteList(PageSink& sink, const char* name, std::size_t count, Items items) {
  bool written = sink.Write(std::string("{\"") + name + "\": [");
  for (std::size_t i = 0; i < count && written; ++i) {
    // The separator goes ahead of the item, so no comma follows the last one. After a failed write
    // the loop ends and no further item is built.
    written = sink.Write(i == 0 ? "\n  " : ",\n  ") && sink.Write(items(i));
  }
  return written && sink.Write("\n]}\n");
}

}  // namespace

std::string DriversJsonLine(const DriverBook& book, uint32_t driver) {
  return Dump(DriverJson(book, driver));
}

bool WriteDriversJson(const DriverBook& book, PageSink& sink) {
  return WriteDriversJson(book, sink,
                          [&](uint32_t driver) { return DriversJsonLine(book, driver); });
}

bool WriteDriversJson(const DriverBook& book, PageSink& sink,
                      const std::function<std::string(uint32_t)>& lineOf) {
  const std::vector<uint32_t> order = book.DriversByName();
  // The callback gets the index in the book, not the place in the list: with order 2, 0, 1 the
  // first line is lineOf(2). Its text goes out as it is, so it must be JSON already.
  return WriteList(sink, "drivers", order.size(), [&](std::size_t i) { return lineOf(order[i]); });
}

bool WriteRecordsJson(const DriverBook& book, const TrackRecords& records, PageSink& sink) {
  return WriteList(sink, "records", records.records.size(),
                   [&](std::size_t i) { return Dump(RecordJson(book, records.records[i])); });
}

}  // namespace pitboard
