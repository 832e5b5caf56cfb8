// pitboard_watch_update FOLDER SITE NEW: builds the site of FOLDER's results
// files into SITE as `pitboard site --watch` does on its start, then copies the
// results file NEW into FOLDER and times the update the watch makes for it once
// it settled (bench/hub_scale). Prints the seconds of both and the pages the
// update wrote. The update is timed in wall time and in processor time (user
// and system), which a machine busy with other work stretches less.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/results_file.h"
#include "framework/files.h"
#include "framework/wide_text.h"
#include "site/folder_site.h"
#include "text/code_page.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: pitboard_watch_update FOLDER SITE NEW\n");
    return 2;
  }
  using pitboard::Utf8ToWide;
  const std::wstring folder = Utf8ToWide(argv[1]);
  pitboard::FolderSite site(Utf8ToWide(argv[2]), std::nullopt, pitboard::Windows1252());
  auto start = std::chrono::steady_clock::now();
  std::vector<pitboard::ChangedLog> all;
  for (const std::wstring& path : pitboard::ResultsFilesUnder(folder)) {
    all.push_back({path, pitboard::ReadWholeFile(path)});
  }
  const pitboard::SiteOutcome first = site.Rebuild(all);
  all.clear();
  const double firstSeconds = SecondsSince(start);

  const std::filesystem::path from(argv[3]);
  const std::filesystem::path to = std::filesystem::path(argv[1]) / from.filename();
  std::error_code copied;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, copied);
  const std::wstring added = Utf8ToWide(to.string());
  const std::optional<std::string> bytes = pitboard::ReadWholeFile(added);
  if (copied || !bytes) {
    std::fprintf(stderr, "pitboard_watch_update: can't copy %s into %s\n", argv[3], argv[1]);
    return 1;
  }
  start = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  const pitboard::SiteOutcome update = site.Rebuild({{added, bytes}});
  const double updateSeconds = SecondsSince(start);
  const double processorSeconds =
      static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  std::printf("first build: %.3f s, %zu pages written, %zu problems\n", firstSeconds,
              first.writtenPages.size(), first.problems.size());
  std::printf("update for one new file: %.3f s (processor %.3f s), %zu pages written\n",
              updateSeconds, processorSeconds, update.writtenPages.size());
  return first.failedPages.empty() && update.failedPages.empty() ? 0 : 1;
}
