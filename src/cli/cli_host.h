#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/conversion_host.h"

namespace pitboard {

// The page path that sends the page to standard output.
inline constexpr std::wstring_view STANDARD_OUTPUT = L"-";

// The pages one run of the command line has written.
using WrittenPages = std::vector<std::wstring>;

// Answers a conversion's questions from the command line's flags: the import
// question with OK when a qualifying log was given, the save chooser with the
// output path or the proposed name in the log's folder, where a name is taken
// when it is a page in `writtenPages`. Error boxes go to `err` as
// "pitboard: LOG: MESSAGE".
class CliHost : public ConversionHost {
 public:
  CliHost(const std::wstring& logPath, const std::optional<std::wstring>& output,
          const std::optional<std::wstring>& qualifyingLog, const WrittenPages& writtenPages,
          std::ostream& out, std::ostream& err);

  int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) override;
  bool SelectOpenFile(const std::wstring& title, std::wstring& path) override;
  bool SelectSaveFile(std::wstring& path) override;
  bool IsProposedNameTaken(const std::wstring& path) override;
  std::unique_ptr<PageSink> OpenPage(const std::wstring& path) override;

  // "pitboard: LOG: MESSAGE" on standard error.
  void Report(std::wstring_view message);

  bool importOffered() const { return importOffered_; }
  // The page's path, once the save chooser was answered.
  const std::wstring& pagePath() const { return pagePath_; }

 private:
  // Where the page of the proposed name `path` goes: beside the log.
  std::wstring BesideLog(const std::wstring& path) const;

  const std::wstring& logPath_;
  const std::optional<std::wstring>& output_;
  const std::optional<std::wstring>& qualifyingLog_;
  const WrittenPages& writtenPages_;
  std::ostream& out_;
  std::ostream& err_;
  bool importOffered_ = false;
  std::wstring pagePath_;
};

// The folder of `logPath`, up to and including its last separator ("/", and on
// Windows also "\" and a drive's ":"); empty when it has none.
std::wstring FolderOf(const std::wstring& logPath);

}  // namespace pitboard
