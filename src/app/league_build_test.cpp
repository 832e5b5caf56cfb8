/*
 * Checks how the league file's path is taken from a command line, then builds the example league
 * in a temporary copy, first as it is and then with a key the league file doesn't allow.
 */
#include "app/league_build.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/wide_text.h"

namespace pitboard {
namespace {

TEST(LeagueBuildTest, TakesTheFileExplorerPasses) {
  struct Case {
    std::wstring_view line;
    std::optional<std::wstring> file;
  };
  const Case cases[] = {
      {L"\"C:\\Leagues\\Cup 2026\\league.toml\"", L"C:\\Leagues\\Cup 2026\\league.toml"},
      {L"  C:\\cup.toml  ", L"C:\\cup.toml"},
      {L"", std::nullopt},
      {L"   ", std::nullopt},
      {L"\"\"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(LeagueFileArgument(c.line), c.file) << WideToUtf8(c.line);
}

TEST(LeagueBuildTest, BuildsTheExampleLeagueIntoASiteFolderBesideItsFile) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "pitboard-league-build-test";
  // The folder's name is fixed, so what a stopped run left must go before the copy, which fails on
  // files already there.
  fs::remove_all(folder);
  fs::copy(fs::path(PITBOARD_SOURCE_DIR) / "examples/league", folder, fs::copy_options::recursive);
  const LeagueBuildReport report =
      BuildLeagueSiteBeside(Utf8ToWide((folder / "league.toml").string()), Windows1252());
  EXPECT_TRUE(report.built) << WideToUtf8(report.message);
  EXPECT_TRUE(fs::exists(folder / "site" / "index.html"));
  EXPECT_TRUE(fs::exists(folder / "site" / "standings.json"));
  EXPECT_NE(report.message.find(Utf8ToWide((folder / "site").string())), std::wstring::npos);

  // The league that has just been built gets one unknown key at its end. The first build's site is
  // still in the folder, so only the report can tell that the second one failed.
  std::ofstream(folder / "league.toml", std::ios::app) << "colour = \"red\"\n";
  const LeagueBuildReport bad =
      BuildLeagueSiteBeside(Utf8ToWide((folder / "league.toml").string()), Windows1252());
  EXPECT_FALSE(bad.built);
  EXPECT_NE(WideToUtf8(bad.message).find("unknown key \"colour\""), std::string::npos)
      << WideToUtf8(bad.message);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace pitboard
