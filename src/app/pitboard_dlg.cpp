#include "app/pitboard_dlg.h"

#include "app/conversion.h"
#include "app/file_choosers.h"
#include "app/resource.h"
#include "framework/code_page.h"
#include "framework/win32/paint_dc.h"
#include "model/result_model.h"

namespace pitboard {
namespace {

// The one result model of the program; each conversion refills it.
ResultModel resultModel;

// Keeps Convert disabled for as long as a conversion runs. The file choosers have no
// owner, so the dialog takes clicks and Enter while one is open, and a second
// conversion must not start inside the first on the same result model. Disabling
// the button takes the keyboard focus from it, so it gets the focus back afterwards.
class ConvertButtonLock {
 public:
  ConvertButtonLock(HWND dialog, HWND button)
      : m_dialog(dialog), m_button(button), m_hadFocus(GetFocus() == button) {
    EnableWindow(m_button, FALSE);
  }
  ~ConvertButtonLock() {
    EnableWindow(m_button, TRUE);
    if (m_hadFocus) SendMessageW(m_dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_button), TRUE);
  }
  ConvertButtonLock(const ConvertButtonLock&) = delete;
  ConvertButtonLock& operator=(const ConvertButtonLock&) = delete;

 private:
  HWND m_dialog;
  HWND m_button;
  bool m_hadFocus;
};

}  // namespace

CPitboardDlg::CPitboardDlg()
    : CDialog(IDD_MAIN_DIALOG),
      m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON))) {}

const MessageMap& CPitboardDlg::GetMessageMap() const {
  static constexpr MessageMapEntry kEntries[] = {
      MapMessage<&CPitboardDlg::OnPaint>(WM_PAINT),
      MapMessage<&CPitboardDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
      MapCommand<&CPitboardDlg::OnBrowseLog>(IDC_BROWSE),
      MapCommand<&CPitboardDlg::OnConvert>(IDOK),
  };
  static constexpr MessageMap kMap{&CDialog::messageMap, kEntries};
  return kMap;
}

BOOL CPitboardDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  return TRUE;
}

int CPitboardDlg::MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) {
  return CWnd::MessageBox(text, caption, type);
}

bool CPitboardDlg::SelectOpenFile(const std::wstring& title, std::wstring& path) {
  return pitboard::SelectOpenFile(title, path);
}

bool CPitboardDlg::SelectSaveFile(std::wstring& path) { return pitboard::SelectSaveFile(path); }

// Minimised, the dialog shows its icon centred in the client area.
void CPitboardDlg::OnPaint() {
  if (!IsIconic(m_hWnd)) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetHdc()), 0);
  int iconWidth = GetSystemMetrics(SM_CXICON);
  int iconHeight = GetSystemMetrics(SM_CYICON);
  RECT client;
  GetClientRect(m_hWnd, &client);
  int x = (client.right - client.left - iconWidth + 1) / 2;
  int y = (client.bottom - client.top - iconHeight + 1) / 2;
  DrawIcon(dc.GetHdc(), x, y, m_hIcon);
}

HICON CPitboardDlg::OnQueryDragIcon() { return m_hIcon; }

void CPitboardDlg::OnBrowseLog() {
  std::wstring path;
  if (pitboard::SelectOpenFile(L"Select Log File", path)) SetDlgItemText(IDC_LOG_PATH, path);
}

void CPitboardDlg::OnConvert() {
  HWND convertButton = GetDlgItem(m_hWnd, IDOK);
  if (!IsWindowEnabled(convertButton)) return;  // a conversion is already running
  ConvertButtonLock lock(m_hWnd, convertButton);
  // The game wrote its logs in the system's ANSI code page.
  static const OpenedCodePage ansi = OpenAnsiCodePage();
  const CodePage& fallback = ansi.codePage ? *ansi.codePage : Windows1252();
  RunConversion(*this, GetDlgItemText(IDC_LOG_PATH), resultModel, fallback);
}

}  // namespace pitboard
