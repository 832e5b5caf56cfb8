/*
 * Checks how a dropped command line splits into paths, then builds sites from real folders in the
 * temporary directory and compares the report with what is on disk. The fixture copies the example
 * weekend into Cup/round1 before a test and deletes the tree after it, so a test may add files and
 * folders of its own.
 */
#include "app/folder_build.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/wide_text.h"

namespace pitboard {
namespace {

namespace fs = std::filesystem;

TEST(FolderBuildTest, TakesThePathsExplorerPasses) {
  struct Case {
    std::wstring_view line;
    std::vector<std::wstring> paths;
  };
  // Two blanks in a row separate paths without giving an empty one between them, and quotes with
  // nothing inside give no path.
  const Case cases[] = {
      {L"\"C:\\Results\\Cup 2026\" C:\\a.txt  \"C:\\b c.json\"",
       {L"C:\\Results\\Cup 2026", L"C:\\a.txt", L"C:\\b c.json"}},
      {L"  C:\\Results\\ ", {L"C:\\Results\\"}},
      {L"\"\"", {}},
      {L"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(DroppedPaths(c.line), c.paths) << WideToUtf8(c.line);
}

class FolderBuildFiles : public testing::Test {
 protected:
  void SetUp() override {
    // A folder of each test's own: ctest runs them side by side.
    m_root = fs::temp_directory_path() /
             ("pitboard-folder-build-" +
              std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run stopped before TearDown leaves its tree behind, and fs::copy fails on files that
    // already exist, so the old tree goes first.
    fs::remove_all(m_root);
    fs::create_directories(m_root / "Cup" / "round1");
    fs::copy(fs::path(PITBOARD_SOURCE_DIR) / "examples/race07_weekend", m_root / "Cup" / "round1");
  }
  void TearDown() override { fs::remove_all(m_root); }

  std::wstring Wide(const fs::path& path) const { return Utf8ToWide(path.string()); }

  fs::path m_root;
};

TEST_F(FolderBuildFiles, AFolderDroppedGivesItsSiteBesideItAndOnlyItsOwnFilesReplaced) {
  fs::create_directories(m_root / "Cup site");
  // Two notes with the same name: this one lies in the site folder and must survive the build, the
  // next lies among the logs and must be reported.
  std::ofstream(m_root / "Cup site" / "notes.txt") << "mine";
  std::ofstream(m_root / "Cup" / "round1" / "notes.txt") << "not a log";
  const FolderBuildReport report = BuildFolderSiteBeside({Wide(m_root / "Cup")}, Windows1252());
  EXPECT_EQ(report.indexPath, Wide(m_root / "Cup site" / "index.html"));
  EXPECT_TRUE(fs::exists(m_root / "Cup site" / "records.html"));
  EXPECT_TRUE(fs::exists(m_root / "Cup site" / "notes.txt"));
  // One box: what was left out, and why.
  EXPECT_EQ(WideToUtf8(report.problems),
            "These files were left out:\n" + (m_root / "Cup" / "round1" / "notes.txt").string() +
                ": Not a result log: it has no driver section ([SlotNNN]).");
}

TEST_F(FolderBuildFiles, FilesDroppedGiveTheSiteOfTheirFolderInIt) {
  const fs::path round = m_root / "Cup" / "round1";
  std::vector<std::wstring> files;
  // The iterator's order is unspecified; the site's folder doesn't depend on it, since the files
  // share one folder.
  for (const auto& entry : fs::directory_iterator(round)) files.push_back(Wide(entry.path()));
  const FolderBuildReport report = BuildFolderSiteBeside(files, Windows1252());
  EXPECT_EQ(report.problems, L"");
  EXPECT_EQ(report.indexPath, Wide(round / "round1 site" / "index.html"));
}

TEST_F(FolderBuildFiles, AFolderWithoutResultsSaysSoAndWritesNothing) {
  fs::create_directories(m_root / "Empty");
  const FolderBuildReport report = BuildFolderSiteBeside({Wide(m_root / "Empty")}, Windows1252());
  EXPECT_EQ(report.indexPath, L"");
  EXPECT_NE(report.problems.find(L"No results file"), std::wstring::npos);
  // Finding no results must not leave an empty site folder behind.
  EXPECT_FALSE(fs::exists(m_root / "Empty site"));
}

}  // namespace
}  // namespace pitboard
