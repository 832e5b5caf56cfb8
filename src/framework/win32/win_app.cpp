/*
 * Keeps a pointer to the application object, set by its constructor, so that wWinMain can find and
 * run an object it never names; a global is constructed before wWinMain is entered.
 */
#include "framework/win32/win_app.h"

namespace pitboard {
namespace {

CWinApp* theApp = nullptr;

}  // namespace

CWinApp::CWinApp() { theApp = this; }

CWinApp::~CWinApp() { theApp = nullptr; }

CWinApp* CWinApp::Current() { return theApp; }

BOOL CWinApp::InitInstance() { return TRUE; }

void CWinApp::OnHelp() {}

void CWinApp::SetRegistryKey(const wchar_t* key) { m_registryKey = key; }

}  // namespace pitboard

// The program's entry point (Unicode, GUI subsystem).
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  pitboard::CWinApp* app = pitboard::CWinApp::Current();
  if (app == nullptr) return 1;
  if (commandLine != nullptr) app->m_lpCmdLine = commandLine;
  // The returned BOOL is dropped: the exit code is 0 even after FALSE.
  app->InitInstance();
  return 0;
}
