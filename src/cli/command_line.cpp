/*
 * Turns the arguments after the program name into a CommandLine and builds the help text of each
 * command. The first argument may pick a command and with it a table of options, whose rows tie an
 * option's names to the CommandLine field that takes its value. One Parser walks the arguments
 * once, stops at the first usage error, then checks the format and the mix of logs and options.
 * The usages are fixed strings with marks, which UsageOf fills from ResultsReaders(), so the
 * formats named in the help follow that table.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "formats/readers.h"

namespace pitboard {

namespace {

// Where a usage names the results files read, one line a format (FormatsRead),
// and the endings of a folder's results files (FolderEndings).
constexpr std::string_view FORMATS_MARK = "@FORMATS@\n";
// FORMATS_MARK takes its line break along, as each line FormatsRead gives ends with its own; this
// mark stands inside a sentence and has none.
constexpr std::string_view ENDINGS_MARK = "@ENDINGS@";
constexpr std::size_t HELP_WIDTH = 80;
constexpr std::string_view FORMAT_INDENT = "  ";
// Deeper than FORMAT_INDENT, so a wrapped line can't be taken for the next format.
constexpr std::string_view WRAPPED_INDENT = "    ";

// The options named here and in the usages below are typed by hand: a new row in an option table
// shows up in the help only when its text is added too. FORMATS_MARK has to start a line, since
// the text put there brings its own indent.
const char* const USAGE =
    "Usage: pitboard [OPTIONS] LOG...\n"
    "Converts each LOG, a text result log of GTR or GT Legends, into an HTML results\n"
    "page; pitboard json, site and post read every results file Pitboard reads:\n"
    "@FORMATS@\n"
    "\n"
    "  -o, --output PATH       write the page to PATH (one LOG only); \"-\" writes it to\n"
    "                          standard output\n"
    "  -q, --qualifying QLOG   when the import is offered (a GTR log without qualifying\n"
    "                          times), take the times from QLOG\n"
    "      --codepage NAME     read log texts that aren't UTF-8 by the code page NAME\n"
    "                          (default Windows-1252), for example WINDOWS-1251, CP932\n"
    "  -h, --help              this usage\n"
    "      --version           the program's name and version\n"
    "\n"
    "Without -o, each page goes into the folder of its LOG, named after the race's\n"
    "date and track (for example 20070123_Monza.html), replacing a file of that name;\n"
    "a page written earlier in the same run is never replaced: the later page gets\n"
    "-2, -3, ... before .html.\n"
    "Several logs are converted one after another; a failure of one doesn't stop the\n"
    "rest. The path of each page written goes to standard output, every error to\n"
    "standard error as \"pitboard: LOG: MESSAGE\".\n"
    "\n"
    "Log texts are written on the page as characters, so it reads the same in any\n"
    "browser: a text that is UTF-8 is read as UTF-8, any other by the code page.\n"
    "\n"
    "Exit status: 0 when every LOG was converted, 1 when any was rejected or its page\n"
    "couldn't be written, 2 for a usage error.\n"
    "\n"
    "pitboard json [OPTIONS] LOG... writes Pitboard's JSON document of the logs\n"
    "instead (see pitboard json --help), pitboard site [--title TEXT] -o DIR LOG...\n"
    "a results site, pitboard site --watch FOLDER [--league FILE] -o DIR keeps one up\n"
    "to date with a folder's logs (see pitboard site --help), and pitboard post\n"
    "[--format FORMAT] [--league FILE] LOG... writes a post for a forum or chat (see\n"
    "pitboard post --help). To convert a log named json, site or post, write ./json,\n"
    "./site or ./post.\n";

const char* const JSON_USAGE =
    "Usage: pitboard json [OPTIONS] LOG...\n"
    "Writes one JSON document (UTF-8) of results files: their events, every session\n"
    "of each file, and each session's classification. It reads:\n"
    "@FORMATS@\n"
    "\n"
    "  -o, --output PATH       write the document to PATH instead of standard output\n"
    "                          (\"-\" is standard output)\n"
    "      --codepage NAME     read log texts that aren't UTF-8 by the code page NAME\n"
    "                          (default Windows-1252), for example WINDOWS-1251, CP932\n"
    "  -h, --help              this usage\n"
    "\n"
    "A log that can't be read is reported on standard error as \"pitboard: LOG:\n"
    "MESSAGE\" and left out; the document holds the others. A document written to a\n"
    "file replaces it only once complete, and its path goes to standard output.\n"
    "\n"
    "Exit status: 0 when every LOG was read and the document written, 1 when any LOG\n"
    "couldn't be read or the document couldn't be written, 2 for a usage error.\n";

// The one usage with ENDINGS_MARK. Filled doesn't wrap the sentence again, so its line grows with
// the list of endings.
const char* const SITE_USAGE =
    "Usage: pitboard site [OPTIONS] -o DIR LOG...\n"
    "       pitboard site [OPTIONS] --league FILE -o DIR\n"
    "       pitboard site [OPTIONS] --watch FOLDER [--league FILE] -o DIR\n"
    "Builds a results site of results files in the folder DIR: a page per session\n"
    "of each event (race weekend), with the classification, lap chart, gap chart and\n"
    "lap times, and index.html listing the events, newest first. It reads:\n"
    "@FORMATS@\n"
    "A LOG may be a folder: its files ending in @ENDINGS@ are taken, and those of\n"
    "the folders within it; a run that finds no results file at all fails.\n"
    "\n"
    "  -o, --output DIR        the folder of the site (made when missing)\n"
    "      --league FILE       a league's season instead of LOGs (given again, one site\n"
    "                          of many seasons): the rounds, points,\n"
    "                          classes and penalties of the league file FILE (see\n"
    "                          docs/league.md), its standings on index.html and in\n"
    "                          standings.json\n"
    "      --watch FOLDER      build the site of FOLDER's logs, then watch FOLDER and\n"
    "                          rebuild what each log that appears or changes touches\n"
    "      --title TEXT        the title over every page (default: the name of the\n"
    "                          logs' folder)\n"
    "      --codepage NAME     read log texts that aren't UTF-8 by the code page NAME\n"
    "                          (default Windows-1252), for example WINDOWS-1251, CP932\n"
    "  -h, --help              this usage\n"
    "\n"
    "Each page is one file that needs nothing else (no script, nothing fetched), and\n"
    "replaces the page of that name only once complete. A LOG that can't be read is\n"
    "reported on standard error as \"pitboard: LOG: MESSAGE\" and left out; the site\n"
    "is built from the others. The path of the index goes to standard output.\n"
    "A league file with a mistake is reported as \"pitboard: FILE:LINE: PROBLEM\" and\n"
    "nothing is written.\n"
    "\n"
    "With --watch, a log is read once the game has finished writing it (it has\n"
    "stopped growing and is written to its end); then its session's pages, its\n"
    "event's and the index are built again, and each page that changed is replaced\n"
    "(its path goes to standard output). A file that isn't a log is reported and\n"
    "skipped.\n"
    "Ctrl-C (SIGINT, SIGTERM) ends the watch.\n"
    "\n"
    "Exit status: 0 when every LOG was read and every page written (with --watch:\n"
    "when stopped by Ctrl-C), 1 when any LOG couldn't be read or any page written\n"
    "(with --watch: when FOLDER can't be watched), 2 for a usage error.\n";

const char* const POST_USAGE =
    "Usage: pitboard post [--format FORMAT] [--league FILE] [OPTIONS] LOG...\n"
    "Writes a short summary of each session of the logs for a forum or chat, on\n"
    "standard output, UTF-8: track and session, date, game, the podium (the top\n"
    "three of qualifying and practice) with gaps, the fastest lap, the retirements.\n"
    "It reads:\n"
    "@FORMATS@\n"
    "\n"
    "      --format FORMAT     markdown (the default; as chat programs show it),\n"
    "                          bbcode (as forum software shows it) or text\n"
    "      --league FILE       the logs are of the league file FILE's rounds: their\n"
    "                          sessions with the penalties applied, and the top of\n"
    "                          the standings after the round\n"
    "      --codepage NAME     read log texts that aren't UTF-8 by the code page NAME\n"
    "                          (default Windows-1252), for example WINDOWS-1251, CP932\n"
    "  -h, --help              this usage\n"
    "\n"
    "Names and other texts of the logs are written as plain text in each format.\n"
    "A log that can't be read is reported on standard error as \"pitboard: LOG:\n"
    "MESSAGE\" and left out.\n"
    "\n"
    "Exit status: 0 when every LOG was read, 1 when any couldn't be, 2 for a usage\n"
    "error.\n";

// `words` appended to `text` as lines of at most HELP_WIDTH, the first after
// FORMAT_INDENT, the others after WRAPPED_INDENT.
void AppendWrapped(std::string_view words, std::string& text) {
  // Where the current line starts in `text`, which may already hold earlier lines: the width is
  // measured from here, not from the start of the string.
  std::size_t lineStart = text.size();
  text.append(FORMAT_INDENT);
  bool first = true;
  while (!words.empty()) {
    const std::size_t blank = words.find(' ');
    const std::string_view word = words.substr(0, blank);
    // The last word has no blank after it: substr above then took the rest, and removing all that
    // is left ends the loop.
    words.remove_prefix(blank == std::string_view::npos ? words.size() : blank + 1);
    // The 1 is the blank before the word. A line of 75 characters, indent included, takes a word
    // of 4 (75 + 1 + 4 = 80) but not one of 5. No word is split, so one wider than the line runs
    // past HELP_WIDTH.
    if (!first && text.size() - lineStart + 1 + word.size() > HELP_WIDTH) {
      text.push_back('\n');
      lineStart = text.size();
      text.append(WRAPPED_INDENT);
    } else if (!first) {
      text.push_back(' ');
    }
    text.append(word);
    first = false;
  }
  text.push_back('\n');
}

// The endings of `reader` as a help text names them: ".json, .csv".
std::string EndingsText(std::string_view endings) {
  // Turns a list parted by blanks into one parted by commas: ".json .csv" becomes ".json, .csv".
  // An empty list gives an empty text.
  std::string text;
  while (!endings.empty()) {
    const std::size_t blank = endings.find(' ');
    if (!text.empty()) text.append(", ");
    text.append(endings.substr(0, blank));
    endings.remove_prefix(blank == std::string_view::npos ? endings.size() : blank + 1);
  }
  return text;
}

// "  text logs (.txt) of GTR, GT Legends, ...": a line (or more) a format.
std::string FormatsRead() {
  std::string text;
  for (const ResultsReader& reader : ResultsReaders()) {
    std::string line(reader.files);
    line.append(" (").append(EndingsText(reader.endings)).append(") of ").append(reader.games);
    AppendWrapped(line, text);
  }
  return text;
}

// ".txt, .xml or .json": each ending once, though several formats share it.
std::string FolderEndings() {
  // A vector searched from the front, not a set, keeps the endings in the order of the readers'
  // table.
  std::vector<std::string> endings;
  for (const ResultsReader& reader : ResultsReaders()) {
    std::string ending = EndingsText(reader.endings);
    if (std::find(endings.begin(), endings.end(), ending) == endings.end()) {
      endings.push_back(std::move(ending));
    }
  }
  std::string text;
  for (std::size_t i = 0; i < endings.size(); ++i) {
    // With three entries the second gets ", " and the third " or ", as in ".txt, .xml or .json";
    // two give ".txt or .json", and one stands alone.
    if (i > 0) text.append(i + 1 == endings.size() ? " or " : ", ");
    text.append(endings[i]);
  }
  return text;
}

// `usage` with the formats and endings of the readers' table in their places.
std::string Filled(std::string_view usage) {
  std::string text(usage);
  // Only the first mark of a kind is replaced, so a usage may hold each mark once; a usage without
  // the mark is left as it is.
  if (const std::size_t at = text.find(FORMATS_MARK); at != std::string::npos) {
    text.replace(at, FORMATS_MARK.size(), FormatsRead());
  }
  if (const std::size_t at = text.find(ENDINGS_MARK); at != std::string::npos) {
    text.replace(at, ENDINGS_MARK.size(), FolderEndings());
  }
  return text;
}

}  // namespace

// There is no default label, so a compiler that warns about unhandled enum values can point here
// when a Command is added. ConvertPages leaves the switch to share the return at the end.
std::string UsageOf(Command command) {
  switch (command) {
    case Command::WriteJson:
      return Filled(JSON_USAGE);
    case Command::BuildSite:
      return Filled(SITE_USAGE);
    case Command::WritePost:
      return Filled(POST_USAGE);
    case Command::ConvertPages:
      break;
  }
  return Filled(USAGE);
}

const char* HelpCommandOf(Command command) {
  switch (command) {
    case Command::WriteJson:
      return "pitboard json --help";
    case Command::BuildSite:
      return "pitboard site --help";
    case Command::WritePost:
      return "pitboard post --help";
    case Command::ConvertPages:
      break;
  }
  return "pitboard --help";
}

namespace {

// One option that takes a value. `value` is a pointer to a member, so the same code in
// TakeValueOption can fill whichever CommandLine field the row names.
struct ValueOption {
  std::wstring_view shortName;  // empty when the option has none
  std::wstring_view longName;
  std::optional<std::wstring> CommandLine::*value;
};

// The options of a run without a command word. An option missing from a command's table is unknown
// to it: "--title T a.txt" ends with "unknown option --title".
constexpr ValueOption PAGE_OPTIONS[] = {
    {L"-o", L"--output", &CommandLine::output},
    {L"-q", L"--qualifying", &CommandLine::qualifyingLog},
    {L"", L"--codepage", &CommandLine::codePage},
};
constexpr ValueOption JSON_OPTIONS[] = {
    {L"-o", L"--output", &CommandLine::output},
    {L"", L"--codepage", &CommandLine::codePage},
};
// --output is an ordinary row here though a site can't do without it; CheckLogs and CheckWatch ask
// for it.
constexpr ValueOption SITE_OPTIONS[] = {
    {L"-o", L"--output", &CommandLine::output},
    {L"", L"--title", &CommandLine::title},
    {L"", L"--watch", &CommandLine::watchFolder},
    {L"", L"--codepage", &CommandLine::codePage},
    {L"", L"--league", &CommandLine::league},
};
constexpr ValueOption POST_OPTIONS[] = {
    {L"", L"--format", &CommandLine::format},
    {L"", L"--codepage", &CommandLine::codePage},
    {L"", L"--league", &CommandLine::league},
};

struct FormatName {
  std::wstring_view name;
  PostFormat format;
};
// Names are matched exactly, case included. A new one needs adding to the message in TakeFormat as
// well, which spells the names out.
constexpr FormatName POST_FORMATS[] = {
    {L"markdown", PostFormat::Markdown},
    {L"bbcode", PostFormat::BBCode},
    {L"text", PostFormat::Text},
};

// Reads one list of arguments into one CommandLine. m_line.error doubles as the stop signal: once
// it is set, the loop in Parse ends and the later checks are skipped, so the caller gets the first
// mistake found. Meant for a single Parse call, since m_line and m_options keep what a call left
// in them.
class Parser {
 public:
  explicit Parser(const std::vector<std::wstring>& arguments) : m_arguments(arguments) {}

  CommandLine Parse() {
    // Set by the first "--"; from then on each argument is a log, even "-o" or another "--".
    bool optionsEnded = false;
    m_index = 0;
    // Only the first argument is compared with the command words, so "a.txt site" has two logs and
    // "-- json" converts a log named json. The option table has to be chosen before the loop,
    // which looks options up in it. The empty check comes first because front() of an empty vector
    // is undefined.
    if (!m_arguments.empty() && m_arguments.front() == JSON_COMMAND) {
      m_line.command = Command::WriteJson;
      m_options = JSON_OPTIONS;
      m_index = 1;
    } else if (!m_arguments.empty() && m_arguments.front() == SITE_COMMAND) {
      m_line.command = Command::BuildSite;
      m_options = SITE_OPTIONS;
      m_index = 1;
    } else if (!m_arguments.empty() && m_arguments.front() == POST_COMMAND) {
      m_line.command = Command::WritePost;
      m_options = POST_OPTIONS;
      m_index = 1;
    }
    // m_index is a member because TakeValueOption moves it on when an option's value is the next
    // argument; the step here then passes over that value.
    for (; m_index < m_arguments.size() && m_line.error.empty(); ++m_index) {
      const std::wstring& argument = m_arguments[m_index];
      // By the length check a lone "-" and an empty argument are logs, not options.
      if (optionsEnded || argument.size() < 2 || argument[0] != L'-') {
        m_line.logs.push_back(argument);
      } else if (argument == L"--") {
        optionsEnded = true;
      } else {
        TakeOption(argument);
      }
    }
    // TakeFormat goes first, so a bad --format is reported before a missing LOG, and even along
    // with --help, which only CheckLogs lets off.
    if (m_line.error.empty()) TakeFormat();
    if (m_line.error.empty()) CheckLogs();
    return m_line;
  }

 private:
  // Help and version are tried before the table and don't end the parse, so a later mistake still
  // sets the error: "--help -x" gives both help and "unknown option -x".
  void TakeOption(std::wstring_view argument) {
    if (argument == L"-h" || argument == L"--help") {
      m_line.help = true;
      return;
    }
    if (argument == L"--version") {
      m_line.version = true;
      return;
    }
    // A row that matches ends the search even when it set an error; otherwise "unknown option"
    // would overwrite the more exact message.
    for (const ValueOption& option : m_options) {
      if (TakeValueOption(option, argument)) return;
    }
    m_line.error = L"unknown option " + std::wstring(argument);
  }

  // Takes "-o PATH", "-oPATH", "--output PATH" and "--output=PATH".
  bool TakeValueOption(const ValueOption& option, std::wstring_view argument) {
    std::optional<std::wstring> value;
    // An option without a short name has an empty one, which can't match here: Parse passes on
    // only arguments of at least 2 characters.
    if (argument == option.shortName || argument == option.longName) {
      // The message names the option as typed, "-o", while the later ones use the long name.
      if (m_index + 1 == m_arguments.size()) {
        m_line.error = L"option " + std::wstring(argument) + L" needs a value";
        return true;
      }
      // The next argument is taken whatever it looks like, so "--output -x.html" gives the value
      // "-x.html".
      value = m_arguments[++m_index];
    } else if (!option.shortName.empty() &&
               argument.substr(0, option.shortName.size()) == option.shortName &&
               argument.substr(0, 2) != L"--") {
      value = argument.substr(option.shortName.size());
    } else if (argument.substr(0, option.longName.size() + 1) ==
               std::wstring(option.longName) + L"=") {
      // The "=" was part of the comparison, so "--outputs=p" doesn't pass for --output.
      // "--output=p.html" gives "p.html", and "--output=" an empty value, refused below.
      value = argument.substr(option.longName.size() + 1);
    } else {
      return false;
    }
    std::optional<std::wstring>& slot = m_line.*option.value;
    // Only a site takes --league more than once. The first stays in `league` and later ones are
    // added to moreLeagues: a, b, c gives league a and moreLeagues b, c.
    if (slot && option.value == &CommandLine::league && m_line.command == Command::BuildSite &&
        !value->empty()) {
      m_line.moreLeagues.push_back(std::move(*value));  // many seasons in one site
    } else if (slot) {
      m_line.error = L"option " + std::wstring(option.longName) + L" given twice";
    } else if (value->empty()) {
      m_line.error = L"option " + std::wstring(option.longName) + L" needs a value";
    } else {
      slot = std::move(value);
    }
    return true;
  }

  void TakeFormat() {
    // Without --format, postFormat keeps its Markdown default. The other commands leave here too,
    // as only POST_OPTIONS has the option.
    if (!m_line.format) return;
    for (const FormatName& known : POST_FORMATS) {
      if (*m_line.format == known.name) {
        m_line.postFormat = known.format;
        return;
      }
    }
    m_line.error = L"option --format takes markdown, bbcode or text, not " + *m_line.format;
  }

  void CheckLogs() {
    if (m_line.help || m_line.version) return;
    // The order of this chain decides which message is given, as the first branch that fits wins.
    // With --watch, CheckWatch takes the place of the branches below it. The plain "no LOG given"
    // near the end is left for ConvertPages: the other commands without logs are caught earlier
    // or, for a site with a league, let off.
    if (m_line.watchFolder && !m_line.moreLeagues.empty()) {
      m_line.error = L"option --watch takes one --league";
    } else if (m_line.watchFolder) {
      CheckWatch();
    } else if (m_line.logs.empty() && m_line.command == Command::WriteJson) {
      m_line.error = L"no LOG given (to convert a log named json into a page: pitboard ./json)";
    } else if (m_line.league && !m_line.logs.empty() && m_line.command == Command::BuildSite) {
      m_line.error = L"option --league takes no LOG: the league file names its logs";
    } else if (m_line.logs.empty() && !m_line.league && m_line.command == Command::BuildSite) {
      m_line.error = L"no LOG given (to convert a log named site into a page: pitboard ./site)";
    } else if (m_line.logs.empty() && m_line.command == Command::WritePost) {
      m_line.error = L"no LOG given (to convert a log named post into a page: pitboard ./post)";
    } else if (!m_line.output && m_line.command == Command::BuildSite) {
      m_line.error = L"option --output DIR is needed: the folder of the site";
    } else if (m_line.logs.empty() && !(m_line.league && m_line.command == Command::BuildSite)) {
      m_line.error = L"no LOG given";
    } else if (m_line.output && m_line.logs.size() > 1 && m_line.command == Command::ConvertPages) {
      // Only ConvertPages makes a page per log; json puts its logs into one document, so it may
      // have many with one output.
      m_line.error = L"option --output takes one LOG only";
    }
  }

  void CheckWatch() {
    // Reached only with --watch, which only SITE_OPTIONS has, so the command is BuildSite.
    // --output is asked for here again because CheckLogs then skips its own test for it.
    if (!m_line.logs.empty()) {
      m_line.error = L"option --watch takes no LOG: the site is built from FOLDER's logs";
    } else if (!m_line.output) {
      m_line.error = L"option --output DIR is needed: the folder of the site";
    }
  }

  const std::vector<std::wstring>& m_arguments;
  std::span<const ValueOption> m_options = PAGE_OPTIONS;
  std::size_t m_index = 0;
  CommandLine m_line;
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::wstring>& arguments) {
  // Parse returns a copy of m_line, so the result doesn't depend on the temporary parser or on
  // `arguments`.
  return Parser(arguments).Parse();
}

}  // namespace pitboard
