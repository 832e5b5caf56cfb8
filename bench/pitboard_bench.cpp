// Benchmarks of the conversion's parts and of the whole conversion from log bytes
// to page bytes, over generated logs of three sizes.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "log_generator.h"
#include "model/result_log_reader.h"
#include "report/page_writer.h"
#include "report/results_page.h"
#include "timing/compare_times.h"

namespace pitboard {
namespace {

// The log of `drivers` x `laps`, generated once per size.
const std::string& Log(int drivers, int laps) {
  static std::map<std::pair<int, int>, std::string> logs;
  std::string& log = logs[{drivers, laps}];
  if (log.empty()) log = GenerateRaceLog(drivers, laps);
  return log;
}

// Reads `log` into `model`; false, with the benchmark skipped, unless it is
// accepted with every driver and lap, so that nothing is timed over a log the
// reader turned away.
bool ReadWhole(benchmark::State& state, std::string_view log, int drivers, int laps,
               ResultModel& model) {
  const ReadResult result = ReadResultLogBytes(log, model);
  if (CheckAcceptance(result, model.slots) != Acceptance::Accepted ||
      model.slots.slotCount != drivers || model.header.maxLaps != laps) {
    state.SkipWithError("the generated log was not read whole");
    return false;
  }
  return true;
}

void SizeArguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"drivers", "laps"});
  benchmark->Args({10, 10});
  benchmark->Args({20, 60});
  benchmark->Args({LARGEST_DRIVERS, LARGEST_LAPS});
}

void BM_ReadResultLogBytes(benchmark::State& state) {
  const int drivers = static_cast<int>(state.range(0));
  const int laps = static_cast<int>(state.range(1));
  const std::string& log = Log(drivers, laps);
  const auto model = std::make_unique<ResultModel>();
  for (auto _ : state) {
    if (!ReadWhole(state, log, drivers, laps, *model)) return;
    benchmark::DoNotOptimize(model->slots.records[0].bestLap);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * log.size()));
}
BENCHMARK(BM_ReadResultLogBytes)->Apply(SizeArguments);

// Pairs as the reader and the tables meet them: lap times against each other and
// against the "--" of a new record, long race times, and the markers.
void BM_CompareTimes(benchmark::State& state) {
  static constexpr std::pair<std::string_view, std::string_view> PAIRS[] = {
      {"1:48.123", "1:47.998"},
      {"--", "1:52.345"},
      {"1:47.998", "1:48.123"},
      {"7:42:11.123", "7:42:13.456"},
      {"1:48.500\n", "1:48.500"},
      {"DNF", "7:40:02.001"},
      {"DQ", "DNF"},
      {"0:05:27.500", "5:36.250"},
  };
  for (auto _ : state) {
    for (const auto& [first, second] : PAIRS) {
      benchmark::DoNotOptimize(CompareTimes(first, second));
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(PAIRS)));
}
BENCHMARK(BM_CompareTimes);

// The page of the largest log; each iteration starts from the model as read,
// since the tables leave it sorted.
void BM_WriteResultsPage(benchmark::State& state) {
  const auto read = std::make_unique<ResultModel>();
  if (!ReadWhole(state, Log(LARGEST_DRIVERS, LARGEST_LAPS), LARGEST_DRIVERS, LARGEST_LAPS, *read)) {
    return;
  }
  const auto model = std::make_unique<ResultModel>();
  std::size_t pageBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *model = *read;
    state.ResumeTiming();
    PageWriter page;
    WriteResultsPage(page, *model);
    pageBytes = page.page().size();
    benchmark::DoNotOptimize(page.page().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pageBytes));
}
BENCHMARK(BM_WriteResultsPage);

// Log bytes in, page bytes out: the reading, the acceptance rule and the page.
// Rates are per byte of page; "time_per_page_byte" compares the sizes directly.
void BM_Conversion(benchmark::State& state) {
  const int drivers = static_cast<int>(state.range(0));
  const int laps = static_cast<int>(state.range(1));
  const std::string& log = Log(drivers, laps);
  const auto model = std::make_unique<ResultModel>();
  std::size_t pageBytes = 0;
  for (auto _ : state) {
    if (!ReadWhole(state, log, drivers, laps, *model)) return;
    PageWriter page;
    WriteResultsPage(page, *model);
    pageBytes = page.page().size();
    benchmark::DoNotOptimize(page.page().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pageBytes));
  state.counters["page_bytes"] = static_cast<double>(pageBytes);
  state.counters["time_per_page_byte"] = benchmark::Counter(
      static_cast<double>(pageBytes),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Conversion)->Apply(SizeArguments);

}  // namespace
}  // namespace pitboard

BENCHMARK_MAIN();
