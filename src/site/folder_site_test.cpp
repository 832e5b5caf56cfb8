#include "site/folder_site.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/test_folder.h"
#include "text/code_page.h"

namespace pitboard {
namespace {

const std::string EXAMPLES = std::string(PITBOARD_SOURCE_DIR) + "/examples/";

// Replaces the first `from` in `text` with `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

class WatchedFolderSiteTest : public ::testing::Test {
 protected:
  // Every file of the folder `name` with its bytes.
  std::map<std::string, std::string> Files(const std::string& name) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path(name))) {
      files[entry.path().filename().string()] =
          m_folder.Read(name + "/" + entry.path().filename().string());
    }
    return files;
  }

  // Every file a site built at once of the logs as they stand holds the same
  // bytes in the watched site.
  void ExpectSameAsBuiltAtOnce(const std::string& step) {
    std::filesystem::remove_all(m_folder.Path("at_once"));
    const SiteOutcome built = BuildFolderSite(
        {m_folder.WidePath("logs")}, m_folder.WidePath("at_once"), std::nullopt, Windows1252());
    ASSERT_TRUE(built.complete()) << step;
    const std::map<std::string, std::string> watched = Files("watched");
    for (const auto& [name, bytes] : Files("at_once")) {
      const auto found = watched.find(name);
      ASSERT_NE(found, watched.end()) << step << ": " << name;
      EXPECT_EQ(found->second, bytes) << step << ": " << name;
    }
  }

  ChangedLog Change(const std::string& name) const {
    return {m_folder.WidePath("logs/" + name), m_folder.Read("logs/" + name)};
  }

  TestFolder m_folder{"work"};
  FolderSite m_site{m_folder.WidePath("watched"), std::nullopt, Windows1252()};
};

// The site keeps its logs without their laps: the pages a change touches are
// written from the logs read again whole, and the drivers of a log that went
// away get their pages without it.
TEST_F(WatchedFolderSiteTest, EachChangeLeavesTheSiteABuildAtOnceWouldWrite) {
  const std::string race = m_folder.Read(EXAMPLES + "gtr_race.txt");
  std::string later = Replaced(race, "Lobby Username=jmb17", "Lobby Username=another");
  later = Replaced(later, "TimeString=2006/11/04", "TimeString=2006/11/05");
  std::filesystem::create_directory(m_folder.Path("logs"));
  m_folder.Write("logs/a_race.txt", race);
  ASSERT_TRUE(m_site.Rebuild({Change("a_race.txt")}).complete());
  ExpectSameAsBuiltAtOnce("first build");

  m_folder.Write("logs/b_race.txt", later);
  const SiteOutcome added = m_site.Rebuild({Change("b_race.txt")});
  ASSERT_TRUE(added.complete());
  ExpectSameAsBuiltAtOnce("a log added");

  std::filesystem::remove(m_folder.Path("logs/a_race.txt"));
  ASSERT_TRUE(m_site.Rebuild({{m_folder.WidePath("logs/a_race.txt"), std::nullopt}}).complete());
  ExpectSameAsBuiltAtOnce("a log gone");
}

}  // namespace
}  // namespace pitboard
