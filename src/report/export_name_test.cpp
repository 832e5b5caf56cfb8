/*
 * Checks BuildExportName against whole expected names: first a table of log paths, dates and
 * tracks, then names at or past the 255-character limit. The function works on strings alone, so
 * none of the paths has to exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "report/export_name.h"

namespace pitboard {
namespace {

struct NameCase {
  std::wstring logPath;
  std::string sessionDate;
  std::string trackName;
  std::wstring expected;
};

TEST(BuildExportNameTest, FolderDateAndTrack) {
  // The path cases show that a backslash parts folders while a forward slash does not, so
  // logs/2007/Race1.txt gives no folder. Empty pieces vanish, which also drops the two leading
  // backslashes of a server path. The last non-empty piece counts as the file name even when a
  // backslash follows it.
  const NameCase cases[] = {
      {L"C:\\Results\\Race1.txt", "2007/01/23", "Monza", L"C:\\Results\\20070123_Monza.html"},
      {L"C:\\\\Results\\\\Race1.txt", "2007/01/23", "Monza", L"C:\\Results\\20070123_Monza.html"},
      {L"\\\\server\\share\\Race1.txt", "2007/01/23", "Monza",
       L"server\\share\\20070123_Monza.html"},
      {L"C:\\Results\\", "2007/01/23", "Monza", L"C:\\20070123_Monza.html"},
      {L"Race1.txt", "2007/01/23", "Monza", L"20070123_Monza.html"},
      {L"logs/2007/Race1.txt", "2007/01/23", "Monza", L"20070123_Monza.html"},
      {L"", "2007/01/23", "Monza", L"20070123_Monza.html"},
      // Date pieces: the first three at "/", empty ones skipped, what exists is used.
      {L"", "2007/01", "Monza", L"200701_Monza.html"},
      {L"", "2007/01/23/11", "Monza", L"20070123_Monza.html"},
      {L"", "/2007//01/23", "Monza", L"20070123_Monza.html"},
      {L"", "", "Monza", L"_Monza.html"},
      {L"", "2007/01/23\n", "Monza", L"20070123_Monza.html"},
      {L"", "20:07\\01", "Monza", L"20_07_01_Monza.html"},
      // The track can't add folders or characters a file name can't hold.
      {L"", "2007/01/23", "Monza\n", L"20070123_Monza.html"},
      {L"", "2007/01/23", "Mon/za", L"20070123_Mon_za.html"},
      {L"", "2007/01/23", "..\\..\\Windows", L"20070123_.._.._Windows.html"},
      {L"", "2007/01/23", "a:b*c?d\"e<f>g|h", L"20070123_a_b_c_d_e_f_g_h.html"},
      {L"", "2007/01/23", "Mon\tza\r\x7F", L"20070123_Monza.html"},
      {L"", "2007/01/23", "N\xFCrburgring", L"20070123_N\xFCrburgring.html"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(BuildExportName(c.logPath, c.sessionDate, c.trackName), c.expected)
        << "path " << testing::PrintToString(c.logPath) << ", date "
        << testing::PrintToString(c.sessionDate) << ", track "
        << testing::PrintToString(c.trackName);
  }
}

TEST(BuildExportNameTest, OverlongNameIsCutInTheTrackThenTheDate) {
  const std::wstring folder = L"C:\\Results\\";
  // Folder 11, underscore 1 and extension 5 make 17, and the date adds 8, so 255 - 25 = 230 of the
  // 300 track characters stay.
  const std::wstring longTrack =
      BuildExportName(L"C:\\Results\\r.txt", "2007/01/23", std::string(300, 't'));
  EXPECT_EQ(longTrack, folder + L"20070123_" + std::wstring(255 - 25, L't') + L".html");

  // The date alone overfills the name, so the track is cut to nothing first and the date then
  // keeps 255 - 17 = 238 characters.
  const std::wstring longDate =
      BuildExportName(L"C:\\Results\\r.txt", std::string(300, '7'), "Monza");
  EXPECT_EQ(longDate, folder + std::wstring(255 - 17, L'7') + L"_.html");

  // Without a folder 1 + 5 + 8 = 14 characters are taken, so a track of 241 reaches the limit
  // exactly and stays uncut.
  const std::wstring fits = BuildExportName(L"", "2007/01/23", std::string(255 - 14, 't'));
  EXPECT_EQ(fits.size(), 255u);
  EXPECT_EQ(fits, L"20070123_" + std::wstring(255 - 14, L't') + L".html");
}

}  // namespace
}  // namespace pitboard
