#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/text_output.h"
#include "session/session.h"
#include "site/site_file.h"
#include "text/code_page.h"

namespace pitboard {

// How every command of the command line ends and reports.

// The exit statuses.
inline constexpr int EXIT_DONE = 0;    // everything asked for was done
inline constexpr int EXIT_FAILED = 1;  // something couldn't be read, converted or written
inline constexpr int EXIT_USAGE = 2;   // the arguments were wrong: nothing was done

// "pitboard: MESSAGE" on `err`: every message of the command line starts so.
void Report(TextOutput& err, std::string_view message);

// "pitboard: PATH: MESSAGE" on `err`, as every command reports a file.
void ReportFile(TextOutput& err, const std::wstring& path, std::string_view message);

// What building the site into `folder` came to: the index's path on `out`;
// on `err` why nothing was written, or each file that gave no page and each
// page that couldn't be written. Returns the exit status.
int ReportSite(const SiteOutcome& outcome, const std::wstring& folder, TextOutput& out,
               TextOutput& err);

// The problems of `outcome` on `err`: a mistake, the folder that couldn't be
// made, the files that gave no page and the pages that couldn't be written.
void ReportSiteProblems(const SiteOutcome& outcome, const std::wstring& folder, TextOutput& err);

// Adds the sessions of the log at `path` to `sessions`; false, with a message on
// `err`, when it can't be read.
bool ReadLogSessions(const std::wstring& path, const CodePage& fallback,
                     std::vector<Session>& sessions, TextOutput& err);

}  // namespace pitboard
