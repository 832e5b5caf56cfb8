#include "formats/json_kit/record_stream.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace pitboard {
namespace {

using json = nlohmann::json;
using RouteSet = uint64_t;  // one bit a route
constexpr std::size_t MAX_ROUTES = std::numeric_limits<RouteSet>::digits;
constexpr std::size_t NO_ELEMENT = std::numeric_limits<std::size_t>::max();

// A path of a sink.
struct Route {
  RecordSink* sink = nullptr;
  std::size_t path = 0;
  RecordPath steps;
};

// The parser's events (nlohmann's SAX interface) turned into records: outside
// a record it only follows where it is; within one it builds the record's value.
class RecordStream {
 public:
  explicit RecordStream(std::span<RecordSink* const> sinks) : m_sinks(sinks) {
    for (RecordSink* sink : sinks) {
      const std::span<const RecordPath> paths = sink->Paths();
      for (std::size_t i = 0; i < paths.size() && m_routes.size() < MAX_ROUTES; ++i) {
        m_routes.push_back({sink, i, paths[i]});
      }
    }
  }

  bool null() { return Scalar(json(nullptr)); }
  bool boolean(bool value) { return Scalar(json(value)); }
  bool number_integer(json::number_integer_t value) { return Scalar(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return Scalar(json(value)); }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return Scalar(json(value));
  }
  bool string(json::string_t& value) { return Scalar(json(std::move(value))); }
  bool binary(json::binary_t&) { return false; }  // JSON text holds none
  bool start_object(std::size_t) { return Open(json::value_t::object); }
  bool start_array(std::size_t) { return Open(json::value_t::array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(json::string_t& key) {
    if (!m_open.empty()) {
      m_recordKey = std::move(key);
      return true;
    }
    if (m_levels.size() == 1) {
      for (RecordSink* sink : m_sinks) sink->RootKey(key);
    }
    m_key = std::move(key);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const json::exception&) {
    m_errorAt = position;
    return false;
  }

  bool tooDeep() const { return m_tooDeep; }
  std::size_t errorAt() const { return m_errorAt; }

 private:
  // An open array or object outside any record.
  struct Level {
    RouteSet routes = 0;  // the routes that lead through it
    bool array = false;
    std::size_t element = NO_ELEMENT;  // arrays: the index of the element within
  };

  bool Scalar(json value) {
    if (!m_open.empty()) {
      Insert(std::move(value));
      return true;
    }
    const RouteSet routes = StartValue();
    if (const std::optional<std::size_t> route = EndingRoute(routes)) {
      Deliver(*route, ElementsHere(), std::move(value));
    }
    return true;
  }

  bool Open(json::value_t type) {
    if (m_levels.size() + m_open.size() >= MAX_JSON_DEPTH) {
      m_tooDeep = true;
      return false;
    }
    if (!m_open.empty()) {
      m_open.push_back(Insert(json(type)));
      return true;
    }
    const RouteSet routes = StartValue();
    if (const std::optional<std::size_t> route = EndingRoute(routes)) {
      m_route = *route;
      m_recordElements = ElementsHere();
      m_record = json(type);
      m_open.push_back(&m_record);
    } else {
      m_levels.push_back({routes, type == json::value_t::array, NO_ELEMENT});
    }
    return true;
  }

  bool Close() {
    if (m_open.empty()) {
      m_levels.pop_back();
      return true;
    }
    m_open.pop_back();
    if (m_open.empty()) Deliver(m_route, std::move(m_recordElements), std::move(m_record));
    return true;
  }

  // The routes that lead to the value starting now, outside records.
  RouteSet StartValue() {
    if (m_levels.empty()) {
      return m_routes.size() == MAX_ROUTES ? ~RouteSet{0} : (RouteSet{1} << m_routes.size()) - 1;
    }
    Level& parent = m_levels.back();
    if (parent.array) ++parent.element;
    const std::size_t step = m_levels.size() - 1;
    RouteSet routes = 0;
    for (RouteSet left = parent.routes; left != 0; left &= left - 1) {
      const int r = std::countr_zero(left);
      const RecordPath steps = m_routes[static_cast<std::size_t>(r)].steps;
      if (steps.size() > step && steps[step] == (parent.array ? ANY_ELEMENT : m_key)) {
        routes |= RouteSet{1} << r;
      }
    }
    return routes;
  }

  // The first of `routes` that ends at the value starting now.
  std::optional<std::size_t> EndingRoute(RouteSet routes) const {
    for (; routes != 0; routes &= routes - 1) {
      const auto r = static_cast<std::size_t>(std::countr_zero(routes));
      if (m_routes[r].steps.size() == m_levels.size()) return r;
    }
    return std::nullopt;
  }

  std::vector<std::size_t> ElementsHere() const {
    std::vector<std::size_t> elements;
    for (const Level& level : m_levels) {
      if (level.array) elements.push_back(level.element);
    }
    return elements;
  }

  // Puts `value` into the record's innermost open value; returns where it went.
  json* Insert(json value) {
    json& parent = *m_open.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    json& member = parent[m_recordKey];  // a repeated key: the last holds
    member = std::move(value);
    return &member;
  }

  void Deliver(std::size_t route, std::vector<std::size_t> elements, json value) {
    const Route& to = m_routes[route];
    to.sink->Take(to.path, elements, std::move(value));
  }

  std::span<RecordSink* const> m_sinks;
  std::vector<Route> m_routes;
  std::vector<Level> m_levels;
  std::string m_key;  // the key of the value about to start, outside records
  // The record being built: its value, its open arrays and objects, the key of
  // the member about to start, its route and array elements.
  json m_record;
  std::vector<json*> m_open;
  std::string m_recordKey;
  std::size_t m_route = 0;
  std::vector<std::size_t> m_recordElements;
  bool m_tooDeep = false;
  std::size_t m_errorAt = 0;
};

}  // namespace

JsonReading StreamRecords(std::string_view text, std::span<RecordSink* const> sinks) {
  RecordStream stream(sinks);
  if (json::sax_parse(text.begin(), text.end(), &stream)) return {};
  if (stream.tooDeep()) return {JsonOutcome::TooDeep, 0};
  // The parser counts the end of the text as one more character read.
  if (stream.errorAt() > text.size()) return {JsonOutcome::Cut, 0};
  return {JsonOutcome::Malformed, stream.errorAt() == 0 ? 0 : stream.errorAt() - 1};
}

}  // namespace pitboard
