#include "framework/win32/dialog.h"

#include "framework/win32/win_app.h"

namespace pitboard {

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

INT_PTR CDialog::DoModal() {
  HWND owner = m_parent != nullptr ? m_parent->m_hWnd : nullptr;
  INT_PTR code = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), owner,
                                 &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  m_hWnd = nullptr;
  return code;
}

BOOL CDialog::OnInitDialog() { return TRUE; }

constinit const MessageMapEntry CDialog::DIALOG_ENTRIES[] = {
    MapCommand<&CDialog::OnCancel>(IDCANCEL),
};

constinit const MessageMap CDialog::MESSAGE_MAP{nullptr, DIALOG_ENTRIES};

const MessageMap& CDialog::GetMessageMap() const { return MESSAGE_MAP; }

void CDialog::OnCancel() { EndDialog(m_hWnd, IDCANCEL); }

void CDialog::OnPaint() { Default(); }

void CDialog::Default() { m_defaultRequested = true; }

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    dialog->m_hWnd = window;
    return dialog->OnInitDialog();
  }
  // Messages such as WM_SETFONT come before WM_INITDIALOG, when no object is attached.
  auto* dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (dialog == nullptr) return FALSE;
  return dialog->Handle(message, wParam);
}

INT_PTR CDialog::Handle(UINT message, WPARAM wParam) {
  LRESULT result = 0;
  if (message == WM_HELP) {
    // F1 becomes the help command, which the application's map takes.
    CWinApp* app = CWinApp::Current();
    return app != nullptr && app->Dispatch(WM_COMMAND, ID_HELP, result);
  }
  // Handlers run modal loops (message boxes, file dialogs) that handle messages of
  // their own in between, so the request for default handling is kept per message.
  bool outerRequest = m_defaultRequested;
  m_defaultRequested = false;
  bool handled = Dispatch(message, wParam, result) && !m_defaultRequested;
  m_defaultRequested = outerRequest;
  if (!handled) return FALSE;
  // The few messages whose result a dialog procedure returns directly.
  if (message == WM_QUERYDRAGICON) return static_cast<INT_PTR>(result);
  SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace pitboard
