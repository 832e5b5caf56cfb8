#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/conversion_host.h"

namespace pitboard {

// A conversion host for tests: answers from a script and records, in order, every
// box shown and every chooser opened, as one line each:
//   "box <caption>|<type>: <text>", "open <title>", "save <proposed name>".
class ScriptedHost : public ConversionHost {
 public:
  // Answers to the question box.
  int questionAnswer = ANSWER_CANCEL;
  // The file picked in the open chooser; none cancels it.
  std::optional<std::wstring> qualifyingLog;
  // The file picked in the save chooser; none cancels it.
  std::optional<std::wstring> pagePath;

  // Logs held in memory, by path; any other path opens from the file system.
  std::map<std::wstring, std::string> logs;

  std::vector<std::wstring> record;

  int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) override {
    record.push_back(L"box " + caption + L"|" + std::to_wstring(type) + L": " + text);
    return (type & BOX_OK_CANCEL) != 0 ? questionAnswer : ANSWER_OK;
  }

  bool SelectOpenFile(const std::wstring& title, std::wstring& path) override {
    record.push_back(L"open " + title);
    if (!qualifyingLog) return false;
    path = *qualifyingLog;
    return true;
  }

  bool SelectSaveFile(std::wstring& path) override {
    record.push_back(L"save " + path);
    if (!pagePath) return false;
    path = *pagePath;
    return true;
  }

  std::unique_ptr<ReadableFile> OpenLog(const std::wstring& path) override {
    const auto log = logs.find(path);
    return log == logs.end() ? ConversionHost::OpenLog(path) : ReadableBytes(log->second);
  }
};

// The record lines of the boxes the conversion shows.
inline std::wstring ErrorBox(std::wstring_view text) {
  return L"box Error|" + std::to_wstring(BOX_ICON_STOP | BOX_OK) + L": " + std::wstring(text);
}
inline std::wstring QuestionBox() {
  return L"box |" + std::to_wstring(BOX_OK_CANCEL | BOX_ICON_QUESTION) +
         L": No Qualify Lap.\nImport other qualify log?";
}
inline std::wstring CompleteBox() { return L"box |0: Convert Complete."; }

}  // namespace pitboard
