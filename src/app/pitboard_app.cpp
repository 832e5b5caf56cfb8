#include "app/pitboard_app.h"

#include <cstdio>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "app/folder_build.h"
#include "app/league_build.h"
#include "app/pitboard_dlg.h"
#include "framework/code_page.h"
#include "framework/wide_text.h"

namespace pitboard {
namespace {

CPitboardApp theApp;

// Builds the site of a league file given on the command line, and says where
// it went or what was wrong.
void BuildLeagueSite(const std::wstring& leagueFile) {
  static const OpenedCodePage ansi = OpenAnsiCodePage();
  const LeagueBuildReport report =
      BuildLeagueSiteBeside(leagueFile, ansi.codePage ? *ansi.codePage : Windows1252());
  MessageBoxW(nullptr, report.message.c_str(), L"Pitboard",
              MB_OK | (report.built ? MB_ICONINFORMATION : MB_ICONERROR));
}

// The test of the drop records the page the browser would open, in the file
// PITBOARD_BROWSER_RECORD names, in place of starting the browser.
void OpenInBrowser(const std::wstring& page) {
  wchar_t record[MAX_PATH];
  const DWORD size = GetEnvironmentVariableW(L"PITBOARD_BROWSER_RECORD", record, MAX_PATH);
  if (size > 0 && size < MAX_PATH) {
    if (FILE* file = _wfopen(record, L"ab")) {
      const std::string line = WideToUtf8(page) + "\n";
      std::fwrite(line.data(), 1, line.size(), file);
      std::fclose(file);
    }
    return;
  }
  ShellExecuteW(nullptr, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// Builds the site of folders or results files dropped on the program beside
// them, opens its index in the browser, and names in one box what was left out.
void BuildDroppedSite(const std::vector<std::wstring>& paths) {
  static const OpenedCodePage ansi = OpenAnsiCodePage();
  const FolderBuildReport report =
      BuildFolderSiteBeside(paths, ansi.codePage ? *ansi.codePage : Windows1252());
  if (!report.problems.empty()) {
    MessageBoxW(nullptr, report.problems.c_str(), L"Pitboard",
                MB_OK | (report.indexPath.empty() ? MB_ICONERROR : MB_ICONWARNING));
  }
  if (!report.indexPath.empty()) OpenInBrowser(report.indexPath);
}

bool IsLeagueFile(const std::wstring& path) {
  constexpr std::wstring_view ENDING = L".toml";
  if (path.size() < ENDING.size()) return false;
  std::wstring ending = path.substr(path.size() - ENDING.size());
  for (wchar_t& c : ending) c = static_cast<wchar_t>(std::towlower(c));
  return ending == ENDING;
}

}  // namespace

const MessageMap& CPitboardApp::GetMessageMap() const {
  static constexpr MessageMapEntry ENTRIES[] = {
      MapCommand<&CWinApp::OnHelp>(ID_HELP),
  };
  static constexpr MessageMap MAP{nullptr, ENTRIES};
  return MAP;
}

BOOL CPitboardApp::InitInstance() {
  CWinApp::InitInstance();
  // A league file dropped on the program: its site, and no dialog.
  const std::optional<std::wstring> leagueFile = LeagueFileArgument(m_lpCmdLine);
  if (leagueFile && IsLeagueFile(*leagueFile)) {
    BuildLeagueSite(*leagueFile);
    return FALSE;
  }
  // Folders or results files dropped on it: their site, and no dialog.
  if (const std::vector<std::wstring> paths = DroppedPaths(m_lpCmdLine); !paths.empty()) {
    BuildDroppedSite(paths);
    return FALSE;
  }
  SetRegistryKey(
      L"\u30a2\u30d7\u30ea\u30b1\u30fc\u30b7\u30e7\u30f3 "
      L"\u30a6\u30a3\u30b6\u30fc\u30c9\u3067\u751f\u6210\u3055\u308c\u305f"
      L"\u30ed\u30fc\u30ab\u30eb \u30a2\u30d7\u30ea\u30b1\u30fc\u30b7\u30e7\u30f3");
  {
    CPitboardDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
  }
  // FALSE: the program ends here rather than waiting for messages of its own.
  return FALSE;
}

}  // namespace pitboard
