#pragma once

#include <string>

#include "app/conversion_host.h"
#include "framework/win32/dialog.h"

namespace pitboard {

// The main dialog: the path box, "..." to browse for a log, Convert and Exit. It is
// also what a conversion asks and tells the user through.
class CPitboardDlg : public CDialog, public ConversionHost {
 public:
  CPitboardDlg();

  const MessageMap& GetMessageMap() const override;
  BOOL OnInitDialog() override;

  // Message boxes owned by the dialog, and the system's file choosers.
  int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) override;
  bool SelectOpenFile(const std::wstring& title, std::wstring& path) override;
  bool SelectSaveFile(std::wstring& path) override;

 private:
  void OnPaint();
  HICON OnQueryDragIcon();
  void OnBrowseLog();
  void OnConvert();

  HICON m_hIcon;
};

}  // namespace pitboard
