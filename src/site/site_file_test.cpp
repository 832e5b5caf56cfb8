/*
 * Checks ReplaceSiteFile against real files in a test folder: when it rewrites, when it leaves a
 * file alone, and what a failure leaves behind.
 */
#include "site/site_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_folder.h"

namespace pitboard {
namespace {

TEST(ReplaceSiteFileTest, WritesAPageOnlyWhenItsBytesChange) {
  TestFolder folder;
  const std::wstring page = folder.WidePath("race.html");
  EXPECT_EQ(ReplaceSiteFile(page, "<p>1</p>"), SiteFileWrite::Written) << "a new page";
  const auto written = std::filesystem::last_write_time(folder.Path("race.html"));
  // Set back an hour so that a rewrite would show in the file's time; two writes close together
  // might carry the same one.
  const std::filesystem::file_time_type longAgo = written - std::chrono::hours(1);
  std::filesystem::last_write_time(folder.Path("race.html"), longAgo);

  EXPECT_EQ(ReplaceSiteFile(page, "<p>1</p>"), SiteFileWrite::Unchanged);
  EXPECT_EQ(std::filesystem::last_write_time(folder.Path("race.html")), longAgo)
      << "an unchanged page keeps its file";
  // Each differs from the one before in its own way: longer, shorter, one byte changed, empty. The
  // longer one begins with the file's whole old content, so comparing that much alone would miss
  // it.
  for (const char* bytes : {"<p>1</p>!", "<p>1</p", "<p>2</p>", ""}) {
    EXPECT_EQ(ReplaceSiteFile(page, bytes), SiteFileWrite::Written) << bytes;
    EXPECT_EQ(folder.Read("race.html"), bytes);
  }
  EXPECT_EQ(folder.Contents(), std::set<std::string>{"race.html"}) << "no temporary file left";
}

TEST(ReplaceSiteFileTest, APageThatCantBeWrittenFails) {
  TestFolder folder;
  EXPECT_EQ(ReplaceSiteFile(folder.WidePath("missing/race.html"), "x"), SiteFileWrite::Failed);
  EXPECT_TRUE(folder.Contents().empty());
}

}  // namespace
}  // namespace pitboard
