#pragma once

#include <string>

#include "framework/win32/message_map.h"

namespace pitboard {

class CWnd;

// The command id of the help command (F1).
inline constexpr UINT ID_HELP = 0xE146;

// The application object. The program defines exactly one, as a global; the
// framework's wWinMain runs its InitInstance, and the program ends when that returns.
// There is no message loop of the framework's own: the program runs modal dialogs.
class CWinApp : public MessageTarget {
 public:
  CWinApp();
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The one application object, or nullptr before it is constructed.
  static CWinApp* Current();

  // Runs the program. The base prepares nothing and returns TRUE.
  virtual BOOL InitInstance();

  // The default help: the program ships no help content, so F1 shows nothing.
  void OnHelp();

  // Names the registry key under which the program would keep settings. The
  // program keeps none, so the key is only remembered, never written.
  void SetRegistryKey(const wchar_t* key);

  // The window that stands for the program while it is open.
  CWnd* m_pMainWnd = nullptr;
  // The command line after the program's name, as Windows passed it ("" when
  // none): a file dropped on the program in Explorer arrives here, in quotes.
  const wchar_t* m_lpCmdLine = L"";

 private:
  std::wstring m_registryKey;
};

}  // namespace pitboard
