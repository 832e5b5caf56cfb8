/*
 * Checks what ParseCommandLine makes of argument lists, for the classic conversion and for the
 * site and post commands. The lists leave out the program name, and the files named in them
 * needn't exist, as only the strings are parsed. Several tests loop over a table whose rows pair
 * arguments with the expected fields or error. Errors are compared as whole messages, so rewording
 * one in the parser needs the same change here.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pitboard {
namespace {

// Added to the message of a failed row, since a loop checks its rows from the same source line.
// PrintToString makes a wide string printable in the narrow message.
std::string Join(const std::vector<std::wstring>& arguments) {
  std::string joined;
  for (const std::wstring& argument : arguments) {
    joined += testing::PrintToString(argument) + " ";
  }
  return joined;
}

TEST(CommandLineTest, AcceptedArguments) {
  struct Case {
    std::vector<std::wstring> arguments;
    std::vector<std::wstring> logs;
    std::optional<std::wstring> output;
    std::optional<std::wstring> qualifyingLog;
  };
  // The rows cover the four ways to give a value ("-o PATH", "-oPATH", "--output PATH",
  // "--output=PATH"), a value that itself begins with "-", options after "--" taken as logs, and a
  // lone "-", which is a log too.
  const Case cases[] = {
      {{L"a.txt", L"b.txt"}, {L"a.txt", L"b.txt"}, std::nullopt, std::nullopt},
      {{L"a.txt", L"-o", L"page.html"}, {L"a.txt"}, L"page.html", std::nullopt},
      {{L"-o", L"-", L"a.txt"}, {L"a.txt"}, L"-", std::nullopt},
      {{L"--output=p.html", L"a.txt"}, {L"a.txt"}, L"p.html", std::nullopt},
      {{L"--output", L"-x.html", L"a.txt"}, {L"a.txt"}, L"-x.html", std::nullopt},
      {{L"-op.html", L"-qq.txt", L"a.txt"}, {L"a.txt"}, L"p.html", L"q.txt"},
      {{L"-q", L"q.txt", L"a.txt", L"b.txt"}, {L"a.txt", L"b.txt"}, std::nullopt, L"q.txt"},
      {{L"--qualifying=q.txt", L"a.txt"}, {L"a.txt"}, std::nullopt, L"q.txt"},
      {{L"--", L"-o", L"--help"}, {L"-o", L"--help"}, std::nullopt, std::nullopt},
      {{L"-"}, {L"-"}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.error, L"") << Join(c.arguments);
    EXPECT_EQ(line.logs, c.logs) << Join(c.arguments);
    EXPECT_EQ(line.output, c.output) << Join(c.arguments);
    EXPECT_EQ(line.qualifyingLog, c.qualifyingLog) << Join(c.arguments);
    // Matters for the row "-- -o --help", where --help is the name of a log.
    EXPECT_FALSE(line.help || line.version) << Join(c.arguments);
  }
}

// The command word is taken off the list: "site" isn't among the logs, and the values of the
// options aren't either.
TEST(CommandLineTest, SiteTakesAFolderATitleAndLogs) {
  const CommandLine line = ParseCommandLine(
      {L"site", L"--title=Winter Cup", L"-o", L"out", L"--codepage", L"CP1251", L"logs", L"a.txt"});
  EXPECT_EQ(line.error, L"");
  EXPECT_EQ(line.command, Command::BuildSite);
  EXPECT_EQ(line.output, L"out");
  EXPECT_EQ(line.title, L"Winter Cup");
  EXPECT_EQ(line.codePage, L"CP1251");
  EXPECT_EQ(line.logs, (std::vector<std::wstring>{L"logs", L"a.txt"}));
  // Only the first argument names the command.
  EXPECT_EQ(ParseCommandLine({L"./site"}).command, Command::ConvertPages);
  EXPECT_EQ(ParseCommandLine({L"a.txt", L"site"}).logs,
            (std::vector<std::wstring>{L"a.txt", L"site"}));
  // The classic conversion takes no title.
  EXPECT_EQ(ParseCommandLine({L"--title", L"T", L"a.txt"}).error, L"unknown option --title");
}

// Without the early return in CheckLogs, "-h" and "--version" alone would end in "no LOG given".
// "a.txt --help" shows that help may follow a log.
TEST(CommandLineTest, HelpAndVersionNeedNoLog) {
  EXPECT_TRUE(ParseCommandLine({L"-h"}).help);
  EXPECT_TRUE(ParseCommandLine({L"a.txt", L"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({L"--version"}).version);
  EXPECT_EQ(ParseCommandLine({L"--version"}).error, L"");
}

TEST(CommandLineTest, CodePageIsNamedByTheLongOptionOnly) {
  EXPECT_EQ(ParseCommandLine({L"--codepage", L"CP932", L"a.txt"}).codePage, L"CP932");
  EXPECT_EQ(ParseCommandLine({L"--codepage=CP1251", L"a.txt"}).codePage, L"CP1251");
  // Without the option the field stays empty; the parser doesn't fill in the default code page.
  EXPECT_EQ(ParseCommandLine({L"a.txt"}).codePage, std::nullopt);
}

TEST(CommandLineTest, UsageErrors) {
  struct Case {
    std::vector<std::wstring> arguments;
    std::wstring error;
  };
  // A missing value names the option as typed ("-o"), a repeated one its long name ("--output").
  // "--out" and "--outputs=p" show that a long name can't be shortened and isn't matched by its
  // beginning alone.
  const Case cases[] = {
      {{}, L"no LOG given"},
      {{L"-o", L"p.html"}, L"no LOG given"},
      {{L"a.txt", L"-o"}, L"option -o needs a value"},
      {{L"a.txt", L"--qualifying"}, L"option --qualifying needs a value"},
      {{L"a.txt", L"--output="}, L"option --output needs a value"},
      {{L"a.txt", L"b.txt", L"-o", L"p.html"}, L"option --output takes one LOG only"},
      {{L"a.txt", L"-o", L"p.html", L"-o", L"r.html"}, L"option --output given twice"},
      {{L"a.txt", L"-x"}, L"unknown option -x"},
      {{L"a.txt", L"--out"}, L"unknown option --out"},
      {{L"a.txt", L"--outputs=p"}, L"unknown option --outputs=p"},
      {{L"a.txt", L"--codepage"}, L"option --codepage needs a value"},
      {{L"a.txt", L"-xCP932"}, L"unknown option -xCP932"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << Join(c.arguments);
  }
}

TEST(CommandLineTest, SiteOfALeagueTakesItsFileInsteadOfLogs) {
  const CommandLine line = ParseCommandLine({L"site", L"--league", L"cup.toml", L"-o", L"out"});
  EXPECT_EQ(line.error, L"");
  EXPECT_EQ(line.command, Command::BuildSite);
  EXPECT_EQ(line.league, L"cup.toml");
  EXPECT_TRUE(line.logs.empty());
  // The three leagues come in both spellings, "--league X" and "--league=X"; the first fills
  // `league`, the others moreLeagues in the order given.
  const CommandLine seasons =
      ParseCommandLine({L"site", L"--league", L"2025.toml", L"--league=2026.toml", L"--league",
                        L"b.toml", L"-o", L"out"});
  EXPECT_EQ(seasons.error, L"");
  EXPECT_EQ(seasons.league, L"2025.toml");
  EXPECT_EQ(seasons.moreLeagues, (std::vector<std::wstring>{L"2026.toml", L"b.toml"}));
  struct Case {
    std::vector<std::wstring> arguments;
    std::wstring error;
  };
  // A second --league, fine for a plain site, is refused with --watch and for post. The classic
  // conversion has no --league at all, so there the option itself is the error.
  const Case cases[] = {
      {{L"site", L"--league", L"cup.toml", L"a.txt", L"-o", L"out"},
       L"option --league takes no LOG: the league file names its logs"},
      {{L"site", L"--league", L"cup.toml"},
       L"option --output DIR is needed: the folder of the site"},
      {{L"site", L"-o", L"out", L"--league"}, L"option --league needs a value"},
      {{L"--league", L"cup.toml", L"-o", L"out.html"}, L"unknown option --league"},
      {{L"site", L"--watch", L"r", L"--league", L"a.toml", L"--league", L"b.toml", L"-o", L"out"},
       L"option --watch takes one --league"},
      {{L"post", L"--league", L"a.toml", L"--league", L"b.toml", L"a.txt"},
       L"option --league given twice"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << Join(c.arguments);
  }
}

// A single --league may go with --watch, and neither goes with a LOG.
TEST(CommandLineTest, WatchTakesAFolderInsteadOfLogs) {
  const CommandLine line =
      ParseCommandLine({L"site", L"--watch", L"Results", L"--league", L"cup.toml", L"-o", L"out"});
  EXPECT_EQ(line.error, L"");
  EXPECT_EQ(line.command, Command::BuildSite);
  EXPECT_EQ(line.watchFolder, L"Results");
  EXPECT_EQ(line.league, L"cup.toml");
  struct Case {
    std::vector<std::wstring> arguments;
    std::wstring error;
  };
  // The first two errors come from CheckWatch, the third from the missing value, and the last from
  // PAGE_OPTIONS having no --watch.
  const Case cases[] = {
      {{L"site", L"--watch", L"Results", L"a.txt", L"-o", L"out"},
       L"option --watch takes no LOG: the site is built from FOLDER's logs"},
      {{L"site", L"--watch", L"Results"}, L"option --output DIR is needed: the folder of the site"},
      {{L"site", L"-o", L"out", L"--watch"}, L"option --watch needs a value"},
      {{L"--watch", L"Results", L"-o", L"out.html"}, L"unknown option --watch"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments).error, c.error) << Join(c.arguments);
  }
}

TEST(CommandLineTest, PostNamesItsFormat) {
  struct Case {
    std::vector<std::wstring> arguments;
    PostFormat format;
    std::wstring error;
  };
  // A row with an error gives Markdown only to fill the column. "BBCode" fails because names are
  // compared with their case, and "-o" because post has no --output.
  const Case cases[] = {
      {{L"post", L"a.txt"}, PostFormat::Markdown, L""},
      {{L"post", L"--format", L"bbcode", L"a.txt"}, PostFormat::BBCode, L""},
      {{L"post", L"--format=text", L"--league", L"cup.toml", L"a.txt"}, PostFormat::Text, L""},
      {{L"post", L"--format=markdown", L"a.txt"}, PostFormat::Markdown, L""},
      {{L"post", L"--format", L"html", L"a.txt"}, PostFormat::Markdown,
       L"option --format takes markdown, bbcode or text, not html"},
      {{L"post", L"--format", L"BBCode", L"a.txt"}, PostFormat::Markdown,
       L"option --format takes markdown, bbcode or text, not BBCode"},
      {{L"post"}, PostFormat::Markdown,
       L"no LOG given (to convert a log named post into a page: pitboard ./post)"},
      {{L"post", L"--league", L"cup.toml"}, PostFormat::Markdown, L"no LOG given (to convert a log named post into a page: pitboard ./post)"},
      {{L"post", L"-o", L"x", L"a.txt"}, PostFormat::Markdown, L"unknown option -o"},
      {{L"--format", L"text", L"a.txt"}, PostFormat::Markdown, L"unknown option --format"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.error, c.error) << Join(c.arguments);
    // After an error only the message counts, so the command and format aren't compared.
    if (c.error.empty()) {
      EXPECT_EQ(line.command, Command::WritePost) << Join(c.arguments);
      EXPECT_EQ(line.postFormat, c.format) << Join(c.arguments);
    }
  }
}

}  // namespace
}  // namespace pitboard
