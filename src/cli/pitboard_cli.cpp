#include "cli/pitboard_cli.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/conversion.h"
#include "cli/cli_host.h"
#include "cli/command_line.h"
#include "cli/json_command.h"
#include "cli/post_command.h"
#include "cli/report.h"
#include "cli/site_command.h"
#include "cli/watch_command.h"
#include "formats/gtr_text/gtr_text_reader.h"
#include "formats/readers.h"
#include "framework/code_page.h"
#include "framework/files.h"
#include "framework/mapped_memory.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

// After the classic command's own message for a file that isn't a GTR log: a
// note when the file is one of the other formats Pitboard reads, naming the
// commands that read it.
void NoteOtherFormat(CliHost& host, const std::wstring& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return;
  const std::string_view head = std::string_view(*bytes).substr(0, HEAD_SIZE);
  for (const ResultsReader& reader : ResultsReaders()) {
    if (reader.read == ReadGtrText || !reader.sniff(head)) continue;
    host.Report(L"note: this is a results file of " + Utf8ToWide(reader.name) +
                L"; pitboard site and pitboard json read it");
    return;
  }
}

// Converts one log; true when its page was written, which is then one of
// `writtenPages`.
bool ConvertLog(const CommandLine& line, const std::wstring& logPath, const CodePage& fallback,
                ResultModel& model, WrittenPages& writtenPages, TextOutput& out, TextOutput& err) {
  CliHost host(logPath, line.output, line.qualifyingLog, writtenPages, out, err);
  const ConversionOutcome outcome = RunConversion(host, logPath, model, fallback);
  if (outcome == ConversionOutcome::LogNotOpened) {
    host.Report(L"Can't open this file.");
    return false;
  }
  if (outcome == ConversionOutcome::Rejected) {
    NoteOtherFormat(host, logPath);
    return false;
  }
  if (line.qualifyingLog && !host.importOffered()) {
    host.Report(L"warning: the qualifying log " + *line.qualifyingLog +
                L" was not used; it is taken only for a GTR log without qualifying times");
  }
  if (outcome != ConversionOutcome::PageWritten) return false;
  if (host.pagePath() != STANDARD_OUTPUT) {
    writtenPages.push_back(host.pagePath());
    out << WideToUtf8(host.pagePath()) << "\n";
  }
  return true;
}

// The exit status of a run that would end with `status`: a run whose standard
// output could not be written has not done its work.
int CheckedExit(int status, TextOutput& out, TextOutput& err) {
  if (out.Flush()) return status;
  Report(err, "can't write to standard output");
  return status == EXIT_USAGE ? EXIT_USAGE : EXIT_FAILED;
}

int Run(const std::vector<std::wstring>& arguments, TextOutput& out, TextOutput& err) {
  CommandLine line = ParseCommandLine(arguments);
  OpenedCodePage opened;
  if (line.error.empty() && line.codePage) {
    opened = OpenCodePage(*line.codePage);
    line.error = opened.problem;
  }
  if (!line.error.empty()) {
    err << "pitboard: " << WideToUtf8(line.error) << "\nTry '" << HelpCommandOf(line.command)
        << "'.\n";
    return EXIT_USAGE;
  }
  if (line.help) {
    out << UsageOf(line.command);
    return EXIT_DONE;
  }
  if (line.version) {
    out << "pitboard " << PITBOARD_VERSION << "\n";
    return EXIT_DONE;
  }

  const CodePage& fallback = opened.codePage ? *opened.codePage : Windows1252();
  if (line.command == Command::WriteJson) return RunJsonCommand(line, fallback, out, err);
  if (line.command == Command::BuildSite && line.watchFolder) {
    return RunWatchCommand(line, fallback, out, err);
  }
  if (line.command == Command::BuildSite) return RunSiteCommand(line, fallback, out, err);
  if (line.command == Command::WritePost) return RunPostCommand(line, fallback, out, err);

  // One model for the whole run, refilled by each conversion.
  const Mapped<ResultModel> model;
  // A page is never written over one this run wrote; the later one is numbered.
  WrittenPages writtenPages;
  bool allConverted = true;
  for (const std::wstring& logPath : line.logs) {
    allConverted =
        ConvertLog(line, logPath, fallback, *model, writtenPages, out, err) && allConverted;
  }
  return allConverted ? EXIT_DONE : EXIT_FAILED;
}

}  // namespace

int RunPitboard(const std::vector<std::wstring>& arguments, TextOutput& out, TextOutput& err) {
  return CheckedExit(Run(arguments, out, err), out, err);
}

}  // namespace pitboard
