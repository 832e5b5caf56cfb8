#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/conversion_host.h"

namespace pitboard {

// The page path that sends the page to standard output.
inline constexpr std::wstring_view STANDARD_OUTPUT = L"-";

// Answers a conversion's questions from the command line's flags: the import
// question with OK when a qualifying log was given, the save chooser with the
// output path or the proposed name in the log's folder. Error boxes go to `err`
// as "pitboard: LOG: MESSAGE".
class CliHost : public ConversionHost {
 public:
  CliHost(const std::wstring& logPath, const std::optional<std::wstring>& output,
          const std::optional<std::wstring>& qualifyingLog, std::ostream& out, std::ostream& err);

  int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) override;
  bool SelectOpenFile(const std::wstring& title, std::wstring& path) override;
  bool SelectSaveFile(std::wstring& path) override;
  std::unique_ptr<PageSink> OpenPage(const std::wstring& path) override;

  // "pitboard: LOG: MESSAGE" on standard error.
  void Report(std::wstring_view message);

  bool importOffered() const { return importOffered_; }
  // The page's path, once the save chooser was answered.
  const std::wstring& pagePath() const { return pagePath_; }

 private:
  const std::wstring& logPath_;
  const std::wstring logFolder_;
  const std::optional<std::wstring>& output_;
  const std::optional<std::wstring>& qualifyingLog_;
  std::ostream& out_;
  std::ostream& err_;
  bool importOffered_ = false;
  std::wstring pagePath_;
};

}  // namespace pitboard
