#include "app/pitboard_app.h"

#include <optional>
#include <string>

#include "app/league_build.h"
#include "app/pitboard_dlg.h"
#include "framework/code_page.h"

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

}  // namespace

const MessageMap& CPitboardApp::GetMessageMap() const {
  static constexpr MessageMapEntry kEntries[] = {
      MapCommand<&CWinApp::OnHelp>(ID_HELP),
  };
  static constexpr MessageMap kMap{nullptr, kEntries};
  return kMap;
}

BOOL CPitboardApp::InitInstance() {
  CWinApp::InitInstance();
  // A league file dropped on the program: its site, and no dialog.
  if (const std::optional<std::wstring> leagueFile = LeagueFileArgument(m_lpCmdLine)) {
    BuildLeagueSite(*leagueFile);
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
