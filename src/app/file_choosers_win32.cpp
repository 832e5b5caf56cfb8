#include <algorithm>

#include "app/file_choosers.h"
#include "framework/win32/windows_api.h"

namespace pitboard {
namespace {

// Both dialogs return their path in a buffer of this many wide characters.
constexpr size_t PATH_BUFFER_SIZE = 256;

// Filter lists: description and pattern pairs, each ending in a zero character, the
// list ending in one more (the literal's own).
constexpr wchar_t LOG_FILTER[] =
    L"GTR/GTL Result Files(*.txt)\0*.txt\0"
    L"All Files(*.*)\0*.*\0";
constexpr wchar_t PAGE_FILTER[] = L"GTR/GTL Export Files(*.html)\0*.html\0";

// Shows the dialog that `show` opens and moves the chosen path into `path`. A path
// too long for the buffer makes the dialog fail.
bool RunChooser(OPENFILENAMEW& request, BOOL(WINAPI* show)(OPENFILENAMEW*), wchar_t* buffer,
                std::wstring& path) {
  request.lStructSize = sizeof(request);
  request.hwndOwner = nullptr;
  request.lpstrFile = buffer;
  request.nMaxFile = PATH_BUFFER_SIZE;
  request.nFilterIndex = 1;
  if (!show(&request)) return false;
  path = buffer;
  return true;
}

}  // namespace

bool SelectOpenFile(const std::wstring& title, std::wstring& path) {
  wchar_t buffer[PATH_BUFFER_SIZE] = {};
  OPENFILENAMEW request = {};
  request.lpstrFilter = LOG_FILTER;
  request.lpstrTitle = title.c_str();
  request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  return RunChooser(request, &GetOpenFileNameW, buffer, path);
}

bool SelectSaveFile(std::wstring& path) {
  wchar_t buffer[PATH_BUFFER_SIZE] = {};
  // The proposed name is kept to 255 characters; names are shortened before they
  // come here, so this only guards the buffer.
  std::copy_n(path.begin(), std::min(path.size(), PATH_BUFFER_SIZE - 1), buffer);
  OPENFILENAMEW request = {};
  request.lpstrFilter = PAGE_FILTER;
  request.lpstrTitle = L"Select Export File";
  request.lpstrDefExt = L"html";
  request.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  return RunChooser(request, &GetSaveFileNameW, buffer, path);
}

}  // namespace pitboard
