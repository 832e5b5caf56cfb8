/*
 * Words the messages of the command line and turns the outcome of a site build into output and an
 * exit status. Problems go to the error output and the index path to the other, so the paths can
 * be piped on their own. Reading a log reports its failure here too, leaving the caller only a
 * bool to combine.
 */
#include "cli/report.h"

#include "formats/results_file.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

constexpr std::string_view PREFIX = "pitboard: ";

}  // namespace

void Report(TextOutput& err, std::string_view message) { err << PREFIX << message << "\n"; }

void ReportFile(TextOutput& err, const std::wstring& path, std::string_view message) {
  err << PREFIX << WideToUtf8(path) << ": " << message << "\n";
}

void ReportSiteProblems(const SiteOutcome& outcome, const std::wstring& folder, TextOutput& err) {
  if (!outcome.mistake.empty()) Report(err, outcome.mistake);
  if (outcome.noFolder) ReportFile(err, folder, "Can't make the folder of the site.");
  for (const FileProblem& problem : outcome.problems) {
    ReportFile(err, problem.path, problem.message);
  }
  // The page's message becomes the end of a sentence, so it must come without a final period.
  for (const FileProblem& page : outcome.failedPages) {
    ReportFile(err, page.path, "Can't write this page: " + page.message + ".");
  }
}

int ReportSite(const SiteOutcome& outcome, const std::wstring& folder, TextOutput& out,
               TextOutput& err) {
  ReportSiteProblems(outcome, folder, err);
  if (!outcome.indexPath.empty()) out << WideToUtf8(outcome.indexPath) << "\n";
  // The status follows `complete()`, not the index path: a path can be printed and the run still
  // fail.
  return outcome.complete() ? EXIT_DONE : EXIT_FAILED;
}

bool ReadLogSessions(const std::wstring& path, const CodePage& fallback,
                     std::vector<Session>& sessions, TextOutput& err) {
  ResultsFile log = ReadResultsFile(path, fallback);
  if (log.status != ResultsStatus::Read) {
    ReportFile(err, path, log.problem);
    return false;
  }
  for (Session& session : log.sessions) sessions.push_back(std::move(session));
  return true;
}

}  // namespace pitboard
